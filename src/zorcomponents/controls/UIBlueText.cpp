/*
 * Shows either a prompt or the user's text in one field and keeps the two apart with `_initial`.
 * `setInitialText` and `showText` switch the text, its colour and the password mask together.
 * Gaining the focus empties a prompt, an edit makes the text the user's, and losing the focus
 * brings the prompt back if nothing was entered. The width is held in `_savewdth`, because
 * automatic sizing changes it.
 */
#include "zorcomponents/controls/UIBlueText.h"

#include "base/ClassWide.h"
#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"

namespace zorcomponents {

namespace {

/// The client makes the prompts white.
[[maybe_unused]] const bool kept = keptForReset(UIBlueText::BLUE);

bool isColour(Rgb value)
{
    return value <= Colour::WHITE;
}

}  // namespace

void UIBlueText::construct(Sprite* screen, double xx, double yy, std::string_view txt, double wdth,
                           const std::optional<TextFormat>& format, bool ivmode, Rgb promptColour)
{
    _screen = screen;
    _initialtext = txt;
    _initialTextColour = promptColour;
    UILabel::construct(screen, xx, yy, txt, format);
    _initial = _ivmode = ivmode;
    if (wdth > 0)
        fixwidth(wdth);

    selectable(true);
    editable(true);
    mouseEnabled(true);
    addEventListener(FocusEvent::IN, this, &UIBlueText::focusin);
    addEventListener(FocusEvent::OUT, this, &UIBlueText::focusout);
    addEventListener(KeyEvent::UP, this, &UIBlueText::keyUp);
    addEventListener(Event::CHANGE, this, &UIBlueText::edited);
}

std::string UIBlueText::text() const
{
    return _initial ? "" : TextField::text();
}

void UIBlueText::text(std::string_view value)
{
    // With the focus, "" is stored as a real empty text, so no prompt appears while the user is
    // typing; `focusout` restores it later.
    if (_ivmode && value.empty() && !hasFocus()) {
        setInitialText();
    } else {
        showText(value);
        _initial = false;
    }
    // Saved before `txtchange`, whose automatic sizing would otherwise lose the width.
    _savewdth = toInt32(width());
    txtchange();
}

void UIBlueText::showText(std::string_view value)
{
    defaultTextFormat({.colour = _saveTextColour});
    TextField::text(value);
    displayAsPassword(_password);
}

void UIBlueText::setInitialText()
{
    // While the prompt shows, the current colour is the prompt's; saving it then would lose the
    // user's colour.
    if (!_initial)
        _saveTextColour = defaultTextFormat().colour.value_or(Colour::BLACK);
    defaultTextFormat({.colour = _initialTextColour});
    TextField::text(_initialtext);
    // The prompt stays readable in a password field.
    displayAsPassword(false);
    _initial = true;
}

void UIBlueText::defaultext(std::string_view value)
{
    _initialtext = value;
    _ivmode = true;
    if (_initial && !hasFocus())
        setInitialText();
}

void UIBlueText::password(bool value)
{
    _password = value;
    // A showing prompt is not masked; `showText` and `edited` apply the stored flag later.
    displayAsPassword(value && !_initial);
}

void UIBlueText::defaultColour(Rgb value)
{
    _defaultColour = value;
    backgroundColour(value & Colour::WHITE);
    background(true);
}

void UIBlueText::fixwidth(double value)
{
    autoSize(AutoSize::NONE);
    width(value);
    _savewdth = toInt32(value);
}

void UIBlueText::txtchange()
{
    // The first mode fits the field to its text, the second freezes the height so that the width
    // can be put back. A saved width of -1 means that none is known yet.
    autoSize(AutoSize::LEFT);
    autoSize(AutoSize::NONE);
    if (_savewdth >= 0)
        width(_savewdth);
}

void UIBlueText::restoreWidth()
{
    if (_savewdth > 0)
        fixwidth(_savewdth);
}

void UIBlueText::clear(std::string_view text)
{
    TextField::text(text);
}

void UIBlueText::focus()
{
    Application::stage()->focus(this);
}

bool UIBlueText::hasFocus() const
{
    return Application::stage()->focus().get() == this;
}

void UIBlueText::focusin()
{
    // The old background colour is tested here, before the next line replaces it.
    background(isColour(_highlightColour) && (isColour(_defaultColour) || backgroundColour() != Colour::BLACK));
    backgroundColour(_highlightColour & Colour::WHITE);
    if (_initial && _ivmode) {
        // `_initial` stays true over the emptied field until an edit or the loss of the focus, so
        // `text` still reads "".
        showText("");
        restoreWidth();
    }
}

void UIBlueText::focusout()
{
    // The flag alone is not enough, as `clear` can change the text without resetting it. A text
    // that differs from the prompt counts as the user's.
    const bool showsPrompt = _initial && TextField::text() == _initialtext;
    if (_ivmode && (length() == 0 || showsPrompt)) {
        setInitialText();
        restoreWidth();
    } else {
        _initial = false;
    }
    background(isColour(_defaultColour));
    backgroundColour(_defaultColour & Colour::WHITE);
}

void UIBlueText::keyUp(const KeyEvent& event)
{
    if (event.keyCode() != KeyEvent::ENTER || multiline())
        return;
    Application::stage()->focus(nullptr);
    // The event goes to the container, which is held weakly and may be gone.
    if (_screen)
        _screen->dispatchEvent(ENTER);
}

void UIBlueText::edited()
{
    _initial = false;
    displayAsPassword(_password);
}

void UIBlueText::destructor()
{
    removeEventListeners(this);
}

}  // namespace zorcomponents
