/*
 * Turns pointer, keyboard and input-method actions into a caret, a selection and edits of one
 * field's text. Moves end in setSelection() and edits in replace(); both go on to caretChanged(),
 * which asks for a repaint and, with focus, scrolls to the caret and tells the host. Unfinished
 * input-method text is part of the field's text, and while there is some, anchor and caret are
 * equal.
 */
#include "platform/text/private/TextEditor.h"

#include "base/Text.h"
#include "platform/display/private/Canvas.h"
#include "platform/display/private/Paint.h"
#include "platform/hosts/Host.h"
#include "platform/text/TextField.h"
#include "platform/text/private/CharacterFilter.h"
#include "platform/time/Timer.h"

namespace platform {

namespace {

constexpr double BLINK_MILLISECONDS = 530;
constexpr double STROKE = 1;
constexpr Rgb SELECTION_COLOUR = 0x3390FF;
constexpr double SELECTION_ALPHA = 0.4;

void fillWithin(Canvas& canvas, const Rect& rect, const Rect& clip, const Paint& paint)
{
    canvas.fillRect(Box::of(rect).intersected(Box::of(clip)), paint);
}

}  // namespace

// length() reads _box, so _box has to stay declared before _anchor and _caret.
TextEditor::TextEditor(TextField& field, TextBox& box) : _field(field), _box(box), _anchor(length()), _caret(length())
{
}

TextEditor::~TextEditor() = default;

void TextEditor::setSelection(int anchor, int caret)
{
    _anchor = std::clamp(anchor, 0, length());
    _caret = std::clamp(caret, 0, length());
    // Unfinished characters are not removed here; they stay as ordinary text.
    _unfinished = 0;
    caretChanged();
}

void TextEditor::textWritten()
{
    setSelection(length(), length());
}

void TextEditor::focusChanged(bool focused)
{
    _focused = focused;
    _unfinished = 0;
    if (!focused)
        _box.scrollLeftmost();
    caretChanged();
}

void TextEditor::caretChanged()
{
    restartBlinking();
    _field.lookChanged();
    if (!_focused)
        return;
    _box.reveal(_caret);
    if (Host::exists())
        Host::current().editingChanged();
}

void TextEditor::restartBlinking()
{
    // The caret is lit again at each move and the timer starts over, so it stays steady while the
    // user types.
    _caretLit = true;
    if (!_focused || !Host::exists() || !Host::current().blinksCaret()) {
        _blinkTimer = nullptr;
        return;
    }
    if (!_blinkTimer) {
        _blinkTimer = make<Timer>(BLINK_MILLISECONDS);
        _blinkTimer->addEventListener(Timer::TICK, Handler(&_field, [this] {
                                          _caretLit = !_caretLit;
                                          _field.lookChanged();
                                      }));
    }
    _blinkTimer->restart();
}

int TextEditor::indexOnLine(int line, double x) const
{
    const int index = _box.layout().caretIndexAt(line, x);
    return _box.block().splitsSign(index) ? neighbour(index, -1) : index;
}

int TextEditor::indexAt(Point point) const
{
    const Point inText = point - _box.textOrigin();
    return indexOnLine(_box.layout().lineAt(inText.y), inText.x);
}

int TextEditor::neighbour(int index, int step) const
{
    // A sign of three characters that begins at 4 is crossed by trying 5, 6 and 7. The loop relies
    // on splitsSign() being false outside the text; the clamp then brings -1 back to 0.
    do
        index += step;
    while (_box.block().splitsSign(index));
    return std::clamp(index, 0, length());
}

void TextEditor::pressAt(Point point)
{
    const int index = indexAt(point);
    setSelection(index, index);
}

void TextEditor::dragTo(Point point)
{
    const int index = indexAt(point);
    setSelection(_field.selectable() ? _anchor : index, index);
}

std::optional<int> TextEditor::destinationOf(const KeyEvent& key) const
{
    const LineLayout& layout = _box.layout();
    const int lineIndex = layout.lineOfIndex(_caret);
    const LineLayout::Line& line = layout.lines()[lineIndex];
    // With 2 to 5 selected, LEFT without shift goes to 2 and RIGHT to 5, rather than one sign on
    // from the caret.
    const bool collapses = hasSelection() && !key.shift();
    switch (key.keyCode()) {
    case KeyEvent::LEFT:
        return collapses ? selectionBegin() : neighbour(_caret, -1);
    case KeyEvent::RIGHT:
        return collapses ? selectionEnd() : neighbour(_caret, 1);
    case KeyEvent::HOME:
        return line.begin;
    case KeyEvent::END:
        // The index at a wrapped line's end is where the next line begins, so END stops one sign
        // earlier to stay on this line.
        return line.wrapped ? neighbour(line.end, -1) : line.end;
    case KeyEvent::ARROW_UP:
        return lineIndex > 0 ? indexOnLine(lineIndex - 1, layout.caretBox(_caret).x) : 0;
    case KeyEvent::ARROW_DOWN:
        return hasIndex(layout.lines(), lineIndex + 1) ? indexOnLine(lineIndex + 1, layout.caretBox(_caret).x)
                                                       : length();
    default:
        return {};
    }
}

void TextEditor::keyDown(const KeyEvent& key)
{
    if (const auto destination = destinationOf(key))
        return setSelection(key.shift() ? _anchor : *destination, *destination);

    switch (key.keyCode()) {
    case KeyEvent::BACKSPACE:
        return erase(-1);
    case KeyEvent::DELETE:
        return erase(1);
    case KeyEvent::ENTER:
        // Cleared before insert(), or enter() would count the unfinished characters into the range
        // that it replaces, and they would be lost.
        _unfinished = 0;
        if (_field.multiline())
            insert("\r");
        return;
    case KeyEvent::SELECT_ALL:
        return setSelection(0, length());
    case KeyEvent::COPY:
        copy();
        return;
    case KeyEvent::CUT:
        if (copy())
            erase(1);
        return;
    case KeyEvent::PASTE:
        _unfinished = 0;
        if (const std::string text = Host::current().clipboard(); !text.empty())
            insert(text);
        return;
    default:
        return;
    }
}

/// A password never reaches the clipboard.
bool TextEditor::copy() const
{
    if (!hasSelection() || _box.block().masked())
        return false;
    Host::current().clipboard(replaceAll(encodeUtf8(_box.text().slice(selectionBegin(), selectionEnd())), "\r", "\n"));
    return true;
}

void TextEditor::erase(int step)
{
    // At either end of the text neighbour() can give back the caret itself, and replace() then
    // finds nothing to do.
    const int other = hasSelection() ? _anchor : neighbour(_caret, step);
    replace(std::min(other, _caret), std::max(other, _caret), {});
}

void TextEditor::insert(std::string_view text)
{
    enter(text, false);
}

void TextEditor::compose(std::string_view text)
{
    // An empty text with nothing unfinished is ignored, or it would delete the selection.
    if (!text.empty() || _unfinished > 0)
        enter(text, true);
}

std::u32string TextEditor::acceptable(std::string_view text, int replacedLength) const
{
    const CharacterFilter filter(_field.restrict().value_or("^"));
    std::u32string characters = RichText::decode(text);
    std::erase_if(characters, [&](char32_t character) {
        // Line ends are settled by multiline() alone, ahead of the control-character test and the
        // filter.
        if (character == RichText::LINE_END)
            return !_field.multiline();
        return (character != U'\t' && QChar::category(character) == QChar::Other_Control) || !filter.allows(character);
    });
    // With a limit of 10, 8 characters present and 3 of them replaced, 5 more fit. The clamp copes
    // with text already over the limit and keeps resize() from padding. A limit of 0 means none.
    if (_field.maxChars() > 0)
        characters.resize(std::clamp(_field.maxChars() - (length() - replacedLength), 0, countOf(characters)));
    return characters;
}

void TextEditor::enter(std::string_view text, bool unfinished)
{
    // With "ab" unfinished at 3 to 5, composing "abc" replaces 3 to 5 and leaves the caret at 6
    // with three characters unfinished.
    const int begin = selectionBegin() - _unfinished;
    const std::u32string characters = acceptable(text, selectionEnd() - begin);
    // Input without one acceptable character leaves the selection alone, but unfinished text is
    // still replaced, by nothing.
    const bool refused = characters.empty() && !text.empty() && _unfinished == 0;
    if (!refused)
        replace(begin, selectionEnd(), characters, unfinished);
}

void TextEditor::replace(int begin, int end, std::u32string_view characters, bool unfinished)
{
    const bool changes = begin != end || !characters.empty();
    if (!changes)
        return;
    // The order is text, caret, event: caretChanged() looks up the new index in the new layout,
    // and CHANGE listeners find both settled.
    _field.replaceText(begin, end, characters);
    _anchor = _caret = begin + countOf(characters);
    _unfinished = unfinished ? countOf(characters) : 0;
    caretChanged();
    _field.dispatchEvent(Event(Event::CHANGE, Event::BUBBLES));
}

void TextEditor::select(int begin, int end)
{
    // An input method counts without its unfinished text.
    if (_unfinished > 0)
        _field.replaceText(_caret - _unfinished, _caret, {});
    // The removal has to come first, since begin and end fit only the text without the unfinished
    // part. It leaves _caret out of date until this call.
    setSelection(begin, end);
}

TextEditing::State TextEditor::state() const
{
    std::u32string finished = _box.text().characters();
    // For "abcXY" with "XY" unfinished and the caret at 5, the input method is told "abc" and
    // caret 3. Line ends are swapped one for one, so the indexes stay valid.
    finished.erase(_caret - _unfinished, _unfinished);
    std::ranges::replace(finished, RichText::LINE_END, U'\n');
    return {
        .caret = caretBox(),
        .text = encodeUtf8(finished),
        .caretIndex = _caret - _unfinished,
        .anchorIndex = _anchor - _unfinished,
        .multiline = _field.multiline(),
        .secret = _box.block().masked(),
    };
}

Rect TextEditor::caretBox() const
{
    const Point origin = _box.textOrigin();
    Rect box = _box.layout().caretBox(_caret).translated(origin.x, origin.y);
    // Text that fills the width could put the caret beyond the right gutter's edge, so it is held
    // there.
    box.x = std::min(box.x, _box.width() - TextField::GUTTER);
    box.width = STROKE;
    return box;
}

void TextEditor::fillCharacters(Canvas& canvas, int begin, int end, const Paint& paint, double mostHeight) const
{
    const Point origin = _box.textOrigin();
    const Rect inside = _box.bounds().inflated(-TextField::GUTTER, -TextField::GUTTER);
    for (int index = begin; index < end; ++index) {
        const Rect box = _box.layout().characterBox(index).value_or(Rect()).translated(origin.x, origin.y);
        // Limiting the height from the bottom up turns a character's box into an underline when
        // mostHeight is STROKE.
        const double height = std::min(box.height, mostHeight);
        fillWithin(canvas, {box.x, box.bottom() - height, box.width, height}, inside, paint);
    }
}

void TextEditor::paintSelection(Canvas& canvas) const
{
    if (_focused)
        fillCharacters(canvas, selectionBegin(), selectionEnd(), {SELECTION_COLOUR, SELECTION_ALPHA, nullptr});
}

void TextEditor::paintCaret(Canvas& canvas) const
{
    if (!_focused || hasSelection())
        return;
    const Paint paint{_field.textColour(), 1, nullptr};
    // The underline of unfinished text does not blink; only the caret depends on _caretLit.
    fillCharacters(canvas, _caret - _unfinished, _caret, paint, STROKE);
    if (_caretLit)
        fillWithin(canvas, caretBox(), _box.bounds(), paint);
}

}  // namespace platform
