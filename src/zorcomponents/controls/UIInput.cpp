/*
 * Draws a frame round an editable text field and passes the field's changes and loss of focus on
 * as events of its own. The frame takes its height from the field, so setting the text or width
 * here is followed by a redraw. A press is tracked from down to release, when the caret may be
 * moved to the end of the text.
 */
#include "zorcomponents/controls/UIInput.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/display/Stage.h"
#include "platform/system/Application.h"

namespace zorcomponents {

namespace {

// Positions in the colour list, whose order callers must keep. The list may be short: a missing
// frame, field or shadow colour falls back to a constant, and a missing backdrop or focused colour
// is skipped.
enum ColourEntry { FRAME, FIELD, INNER_SHADOW, BACKDROP, FOCUSED_FIELD };

}  // namespace

void UIInput::construct(Sprite* screen, double xx, double yy, std::string_view text, const Colours& colours, bool alt,
                        std::string_view prompt, Rgb promptColour, bool style7)
{
    ZorSprite::construct(screen, _attributes);
    moveTo(xx, yy);
    _alt = alt;
    _style7 = style7;
    _colours = colours;

    // The colours, alt and style flags must be set by now, because the insets and the outline
    // drawn by inputField depend on them.
    inputField(make<UIBlueText>(this, insetX(), insetY() + 1, prompt, -1, _format, !prompt.empty(), promptColour));
    if (hasIndex(_colours, FOCUSED_FIELD))
        _label->highlightColour(_colours[FOCUSED_FIELD]);
    showInitialText(text);
    addEventListener(PointerEvent::DOWN, this, &UIInput::mouseDown);
    drawOutline();
}

void UIInput::showInitialText(std::string_view text)
{
    if (const Xml style = Xml::parse(text).firstElement())
        _label->htmlText(style.markup());
    else
        _label->text(fieldText(text));
    if (text.empty())
        return;
    _label->txtchange();
    _label->focusout();
}

void UIInput::inputField(UIBlueText* value)
{
    const Ref<UIBlueText> previous = std::exchange(_label, Ref(value));
    // Setting the field that is already in use must not tear it down.
    if (previous && previous != _label) {
        previous->removeEventListeners(this);
        previous->destructor();
        removeChild(previous);
    }
    // A field made with this component as its screen may already be a child.
    if (!contains(_label))
        addChild(_label);
    // The insets come off both sides: the default width of 80 leaves 60, or 72 with the alt inset
    // of 4.
    _label->fixwidth(_fixwidth - 2 * insetX());
    _label->addEventListener(Event::CHANGE, this, &UIInput::textChanged);
    _label->addEventListener(FocusEvent::OUT, this, &UIInput::focusOut);
    drawOutline();
}

void UIInput::focusOut(const Event& event)
{
    // The field's event ends here and a new one bubbles from this component, so listeners above do
    // not hear both.
    event.stopPropagation();
    dispatchEvent(Event(FocusEvent::OUT, Event::BUBBLES));
}

void UIInput::textChanged(const Event& event)
{
    event.stopPropagation();
    dispatchEvent(TEXT_INPUT);
}

void UIInput::mouseDown(const Event& event)
{
    drawOutline(true);
    _press.arm({this, &UIInput::mouseUp});
    event.stopPropagation();
}

void UIInput::mouseUp(const Event&)
{
    drawOutline();
    const auto field = Application::stage()->focus().as<UIBlueText>();
    // A selection that begins after the first character is left as it is. One that begins at 0
    // becomes a caret at the end: "abc" gets 3, 3.
    if (!field || field->selectionBeginIndex() > 0)
        return;
    const int end = lengthOf(field->text());
    field->setSelection(end, end);
}

std::string UIInput::text() const
{
    return _label->text();
}

void UIInput::text(std::string_view value)
{
    _label->text(value);
    drawOutline();
}

void UIInput::htmlText(std::string_view value)
{
    _label->htmlText(value);
    drawOutline();
}

void UIInput::fixwidth(double value)
{
    _fixwidth = value;
    _label->fixwidth(value - 2 * insetX());
    drawOutline();
}

void UIInput::focus()
{
    _label->focus();
}

void UIInput::drawOutline(bool)
{
    const Rect frame{0, 0, _fixwidth, _label->height() + 2 * insetY()};
    const double corner = _style7 ? CURVE7 : CURVE;
    graphics().clear();
    // Layers are painted from back to front, so each must be drawn before the smaller one that
    // covers it; the frame stays visible as a rim one unit wide.
    if (hasIndex(_colours, BACKDROP))
        graphics().fillRect(_colours[BACKDROP], {0, 0, frame.width, frame.height + 1});
    graphics().fillRoundRect(elementOr(_colours, FRAME, COLOUR), frame, corner);
    if (_style7) {
        graphics().fillRoundRect(elementOr(_colours, FIELD, BACKGROUND7), frame.inflated(-1, -1), corner - 1);
        return;
    }
    graphics().fillRoundRect(elementOr(_colours, INNER_SHADOW, SHADOW_COLOUR), frame.inflated(-1, -1), corner - 1);
    // The field is set in further at the left and top than at the right and bottom, so the shadow
    // shows on those two sides only. At a width of 80 the shadow spans 1 to 79 and the field 2.5
    // to 79.
    graphics().fillRoundRect(elementOr(_colours, FIELD, BACKGROUND), {2.5, 3, frame.width - 3.5, frame.height - 4},
                             corner - 2);
}

Rect UIInput::stageRect() const
{
    return Rect::between(_label->localToGlobal({}), _label->localToGlobal({_label->width(), _label->height()}));
}

void UIInput::destructor()
{
    removeEventListener(PointerEvent::DOWN, this, &UIInput::mouseDown);
    _press.cancel();
    _label->removeEventListeners(this);
    _label->destructor();
}

}  // namespace zorcomponents
