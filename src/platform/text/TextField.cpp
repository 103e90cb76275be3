/*
 * Joins the box that lays out and paints the text with an editor that is made only when first
 * needed, and stores the settings that go with them. Changes that may alter the size go through
 * resizing(), which applies them, announces the new shape and moves the field if its centre or
 * right edge has to stay put. Written markup is kept beside the text, and the methods here that
 * change characters or their formats drop it, after which htmlText() makes markup from the text
 * itself.
 */
#include "platform/text/TextField.h"

#include "base/Text.h"
#include "platform/text/private/Html.h"
#include "platform/text/private/TextBox.h"
#include "platform/text/private/TextEditor.h"

#include <algorithm>

namespace platform {

namespace {

/// A range within the text. A negative begin stands for all of it, and a negative end for one character.
std::pair<int, int> rangeIn(const RichText& text, int begin, int end)
{
    if (begin < 0)
        return {0, text.length()};
    // Both ends are brought within the text, and the end never lies before the beginning. In a
    // text of 5 characters, (2, -1) gives 2 to 3, (7, -1) gives the empty range 5 to 5, and (3, 1)
    // gives 3 to 3.
    begin = std::min(begin, text.length());
    return {begin, std::clamp(end < 0 ? begin + 1 : end, begin, text.length())};
}

}  // namespace

struct TextField::State {
    TextBox box;
    TextFormat defaultFormat = RichText::plainFormat();

    /// The markup that was written, for as long as it describes the text.
    std::optional<std::string> html;
    // Null until editor() makes it. It works on the box, so it is declared after it and thus
    // destroyed before it.
    std::unique_ptr<TextEditor> editor;
    std::optional<std::string> restriction;
    std::string antiAliasType = "normal";
    AutoSize autoSize = AutoSize::NONE;
    int maxChars = 0;
    bool multiline = false;
    bool embedFonts = false;
    bool selectable = true;
};

TextField::TextField() : _state(std::make_unique<State>()) {}

// Defined here, where State and TextEditor are complete types, as deleting them through a
// unique_ptr requires.
TextField::~TextField() = default;

template <class Change>
void TextField::resizing(Change change)
{
    // Only a box that keeps its centre or its right edge has to be measured at once.
    const bool moves = _state->autoSize == AutoSize::CENTRE || _state->autoSize == AutoSize::RIGHT;
    const double oldWidth = moves ? _state->box.width() : 0;
    change(_state->box);
    shapeChanged();
    // Wrapping is asked for after the change, so its new value counts: turning it off can move the
    // field, turning it on cannot.
    if (moves && !wordWrap()) {
        // A box that shrinks from 100 to 60 moves right by 40 to keep its right edge, or by 20 to
        // keep its centre. One that grows gives a negative shift and moves left.
        const double shift = (oldWidth - _state->box.width()) / (_state->autoSize == AutoSize::CENTRE ? 2 : 1);
        // The shift is in the field's own frame, and the matrix turns it into a position outside
        // it. With a scale of 2 at x = 10, a shift of 20 gives x = 50.
        const Point position = matrix().map({shift, 0});
        moveTo(position.x, position.y);
    }
}

std::string TextField::text() const
{
    return encodeUtf8(_state->box.text().characters());
}

void TextField::text(std::string_view value)
{
    resizing([&](TextBox& box) {
        RichText& text = box.editBlock().editText();
        text.clear(_state->defaultFormat);
        text.append(RichText::decode(value), _state->defaultFormat);
    });
    _state->html.reset();
    textWritten();
}

std::string TextField::htmlText() const
{
    return _state->html ? *_state->html : writeHtml(_state->box.text());
}

void TextField::htmlText(std::string_view value)
{
    resizing([&](TextBox& box) { box.editBlock().editText() = readHtml(value, _state->defaultFormat); });
    _state->html = value;
    textWritten();
}

void TextField::textWritten()
{
    // Without an editor there is nothing to tell, since the caret then counts as being at the end
    // of the text anyway.
    if (_state->editor)
        _state->editor->textWritten();
}

void TextField::replaceText(int begin, int end, std::u32string_view characters)
{
    // This is the editor's way to change the text, so it leaves out textWritten(), the notice that
    // the editor gets of writes from code.
    resizing([&](TextBox& box) { box.editBlock().editText().replace(begin, end, characters, _state->defaultFormat); });
    _state->html.reset();
}

int TextField::length() const
{
    return _state->box.text().length();
}

std::string TextField::shownText() const
{
    return replaceAll(encodeUtf8(_state->box.block().shownText().characters()), "\r", "\n");
}

TextFormat TextField::defaultTextFormat() const
{
    return _state->defaultFormat;
}

void TextField::defaultTextFormat(const TextFormat& value)
{
    _state->defaultFormat.apply(value);
    // Characters already there keep their formats. An empty field has none to keep, so the format
    // that it reports has to follow the default.
    if (length() == 0)
        setTextFormat(value);
}

TextFormat TextField::getTextFormat(int begin, int end) const
{
    const auto [from, to] = rangeIn(_state->box.text(), begin, end);
    return _state->box.text().commonFormat(from, to);
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end)
{
    const std::pair range = rangeIn(_state->box.text(), begin, end);
    resizing([&](TextBox& box) { box.editBlock().applyFormat(format, range.first, range.second); });
    _state->html.reset();
}

Rgb TextField::textColour() const
{
    // The colour is read unchecked, so the default format must hold one at all times.
    return *_state->defaultFormat.colour;
}

void TextField::textColour(Rgb value)
{
    _state->defaultFormat.colour = value;
    // Sets the colour alone, so other formatting stays. It also drops the written markup, which
    // would still give the old colours.
    setTextFormat({.colour = value});
}

void TextField::width(double value)
{
    resizing([&](TextBox& box) { box.width(value); });
}

void TextField::height(double value)
{
    resizing([&](TextBox& box) { box.height(value); });
}

TextField::AutoSize TextField::autoSize() const
{
    return _state->autoSize;
}

void TextField::autoSize(AutoSize value)
{
    // Stored first, because resizing() picks the edge to keep from it. Going from NONE to RIGHT
    // with a box that shrinks from 100 to 60 thus moves the field by 40 at once.
    _state->autoSize = value;
    resizing([&](TextBox& box) { box.followsText(value != AutoSize::NONE); });
}

bool TextField::wordWrap() const
{
    return _state->box.wraps();
}

void TextField::wordWrap(bool value)
{
    if (value != wordWrap())
        resizing([&](TextBox& box) { box.wraps(value); });
}

double TextField::textWidth() const
{
    return _state->box.layout().textWidth();
}

double TextField::textHeight() const
{
    return _state->box.layout().height();
}

Point TextField::unwrappedSize() const
{
    // The gutter counts on both sides: a text of 50 by 12 gives 54 by 16.
    return _state->box.block().unwrappedExtent() + Point{2 * GUTTER, 2 * GUTTER};
}

int TextField::numLines() const
{
    return countOf(_state->box.layout().lines());
}

std::optional<Rect> TextField::getCharBoundaries(int index) const
{
    const std::optional<Rect> box = _state->box.layout().characterBox(index);
    // The layout places characters relative to the text's origin, which is added here to reach the
    // field's frame. getCharIndexAtPoint() subtracts it for the opposite way.
    const Point origin = _state->box.textOrigin();
    return box ? std::optional(box->translated(origin.x, origin.y)) : std::nullopt;
}

int TextField::getCharIndexAtPoint(double x, double y) const
{
    return _state->box.layout().characterAt(Point{x, y} - _state->box.textOrigin());
}

int TextField::scrollV() const
{
    return _state->box.firstLine() + 1;
}

void TextField::scrollV(int value)
{
    // Lines count from 1 here and from 0 in the box: 3 becomes 2, while 1 and anything below it
    // become 0.
    _state->box.firstLine(std::max(value, 1) - 1);
    lookChanged();
}

int TextField::maxScrollV() const
{
    return _state->box.maxFirstLine() + 1;
}

bool TextField::border() const
{
    return _state->box.look().border;
}

void TextField::border(bool value)
{
    // Stores the new value and compares the old one with it, so that writing the same value again
    // causes no repaint. The other parts of the look are written likewise.
    if (std::exchange(_state->box.look().border, value) != value)
        lookChanged();
}

Rgb TextField::borderColour() const
{
    return _state->box.look().borderColour;
}

void TextField::borderColour(Rgb value)
{
    if (std::exchange(_state->box.look().borderColour, value) != value)
        lookChanged();
}

bool TextField::background() const
{
    return _state->box.look().background;
}

void TextField::background(bool value)
{
    if (std::exchange(_state->box.look().background, value) != value)
        lookChanged();
}

Rgb TextField::backgroundColour() const
{
    return _state->box.look().backgroundColour;
}

void TextField::backgroundColour(Rgb value)
{
    if (std::exchange(_state->box.look().backgroundColour, value) != value)
        lookChanged();
}

bool TextField::multiline() const
{
    return _state->multiline;
}

void TextField::multiline(bool value)
{
    _state->multiline = value;
}

bool TextField::embedFonts() const
{
    return _state->embedFonts;
}

void TextField::embedFonts(bool value)
{
    _state->embedFonts = value;
}

std::string TextField::antiAliasType() const
{
    return _state->antiAliasType;
}

void TextField::antiAliasType(std::string_view value)
{
    _state->antiAliasType = value;
}

bool TextField::selectable() const
{
    return _state->selectable;
}

void TextField::selectable(bool value)
{
    _state->selectable = value;
}

int TextField::maxChars() const
{
    return _state->maxChars;
}

void TextField::maxChars(int value)
{
    _state->maxChars = value;
}

bool TextField::editable() const
{
    return _state->box.editable();
}

void TextField::editable(bool value)
{
    // The size may change, because a line break that ends the text opens a further line only in an
    // editable field.
    resizing([&](TextBox& box) { box.editable(value); });
    // An editor that is already there must let go of the focus, as textEditing() no longer offers
    // it.
    if (!value && _state->editor)
        _state->editor->focusChanged(false);
}

bool TextField::displayAsPassword() const
{
    return _state->box.block().masked();
}

void TextField::displayAsPassword(bool value)
{
    if (value != displayAsPassword())
        resizing([&](TextBox& box) { box.editBlock().masked(value); });
}

std::optional<std::string> TextField::restrict() const
{
    return _state->restriction;
}

void TextField::restrict(std::optional<std::string> pattern)
{
    _state->restriction = std::move(pattern);
}

int TextField::selectionBeginIndex() const
{
    // Without an editor, both ends of the selection and the caret lie at the end of the text.
    return _state->editor ? _state->editor->selectionBegin() : length();
}

int TextField::selectionEndIndex() const
{
    return _state->editor ? _state->editor->selectionEnd() : length();
}

int TextField::caretIndex() const
{
    return _state->editor ? _state->editor->caret() : length();
}

void TextField::setSelection(int begin, int end)
{
    // Makes the editor if there is none yet, also in a field that is not editable.
    editor().setSelection(begin, end);
}

TextEditor& TextField::editor()
{
    if (!_state->editor)
        _state->editor = std::make_unique<TextEditor>(*this, _state->box);
    return *_state->editor;
}

TextEditing* TextField::textEditing()
{
    return editable() ? &editor() : nullptr;
}

void TextField::scrollByWheel(int delta)
{
    scrollV(toInt32(static_cast<double>(scrollV()) - delta));
}

std::optional<Rect> TextField::ownBounds() const
{
    return _state->box.bounds();
}

std::vector<Box> TextField::opaqueBoxes() const
{
    // Only a painted background hides what lies behind the whole box; text and border alone leave
    // gaps.
    if (!_state->box.look().background)
        return {};
    return {Box::of(_state->box.bounds())};
}

void TextField::paintOwn(Canvas& canvas) const
{
    // The order is from back to front: the selection must cover the background but not the
    // characters, and the caret goes on top.
    _state->box.paintFrame(canvas);
    if (_state->editor)
        _state->editor->paintSelection(canvas);
    _state->box.paintText(canvas);
    if (_state->editor)
        _state->editor->paintCaret(canvas);
}

}  // namespace platform
