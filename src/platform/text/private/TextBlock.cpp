/*
 * Holds a text and what is derived from it in turn: mask, shape, lines and paint runs, each made
 * when first needed. Edits go through `editText`, which drops the mask and marks shape and lines
 * as outdated; the next read rebuilds them, and new lines discard the runs. Masking keeps the
 * length, so indexes fit both texts.
 */
#include "platform/text/private/TextBlock.h"

#include <span>

namespace platform {

namespace {

constexpr char32_t MASK = U'*';

bool changesFace(const TextFormat& change, const TextFormat& format)
{
    return (change.face && change.face != format.face) || (change.bold && change.bold != format.bold) ||
           (change.italic && change.italic != format.italic);
}

}  // namespace

// The edit must follow at once: after another read, changes made through a kept reference would
// leave the derived data outdated.
RichText& TextBlock::editText()
{
    _mask.reset();
    _isShaped = _isLaidOut = false;
    return _text;
}

void TextBlock::applyFormat(const TextFormat& format, int begin, int end)
{
    // Old formats must be compared before the edit replaces them. Shapes are in ems, so a new size
    // or colour keeps them, and the flag that `editText` clears is restored afterwards; the lines
    // are laid out again in any case.
    bool keepsShape = _isShaped;
    _text.forEachSpan(begin, end, [&](int, int, const TextFormat& old) { keepsShape &= !changesFace(format, old); });
    editText().applyFormat(format, begin, end);
    _isShaped = keepsShape;
}

void TextBlock::masked(bool value)
{
    if (std::exchange(_masked, value) != value)
        editText();
}

const RichText& TextBlock::shownText() const
{
    if (!_masked)
        return _text;
    if (!_mask) {
        _mask = std::make_unique<RichText>();
        // An empty text has no spans to walk, so its format is taken over here.
        _mask->clear(_text.formatAt(0));
        // Line ends are masked as well, which makes the shown text a single paragraph.
        _text.forEachSpan(0, _text.length(), [&](int begin, int end, const TextFormat& format) {
            _mask->append(std::u32string(end - begin, MASK), format);
        });
    }
    return *_mask;
}

void TextBlock::options(const LineLayout::Options& value)
{
    const LineLayout::Options old = std::exchange(_options, value);
    // Lines survive a new width or wrapping that would give the same ones; shapes do not depend on
    // the options.
    if (_isLaidOut && old != value)
        _isLaidOut = old.openEnded == value.openEnded && _layout.holdsFor(value);
}

Point TextBlock::unwrappedExtent() const
{
    if (!layout().wrapped())
        return {_layout.widthWithMargins(), _layout.height()};
    LineLayout unwrapped;
    unwrapped.layOut(shownText(), shaped(), {.openEnded = _options.openEnded});
    return {unwrapped.widthWithMargins(), unwrapped.height()};
}

const ShapedText& TextBlock::shaped() const
{
    if (!std::exchange(_isShaped, true))
        _shaped.shape(shownText(), _direction);
    return _shaped;
}

const LineLayout& TextBlock::layout() const
{
    if (!std::exchange(_isLaidOut, true)) {
        _layout.layOut(shownText(), shaped(), _options);
        _lineRuns.clear();
    }
    return _layout;
}

bool TextBlock::splitsSign(int index) const
{
    return hasIndex(shaped().characters, index) && shaped().characters[index].joined;
}

// Reads `_shaped` and `_layout` directly, so `layout()` must have been called before, as
// `paintLine` does.
std::vector<GlyphRun> TextBlock::gatherRuns(const LineLayout::Line& line) const
{
    std::vector<GlyphRun> runs;
    shownText().forEachSpan(line.begin, line.end, [&](int begin, int end, const TextFormat& format) {
        const double size = drawnSize(format);
        const std::size_t earlier = runs.size();
        for (int i = begin; i < end; ++i) {
            const ShapedText::Character& character = _shaped.characters[i];
            for (const auto& glyph : std::span(_shaped.glyphs).subspan(character.firstGlyph, character.glyphCount)) {
                // Each evenly formatted part begins its own run, since size and colour belong to
                // the run.
                if (runs.size() == earlier || glyph.font != runs.back().font)
                    runs.emplace_back(GlyphRun{glyph.font, size, *format.colour, {}}).glyphs.reserve(end - i);
                // Ems become text units here: a place at 30 and a glyph offset of 0.5 at size 12
                // give 36.
                runs.back().glyphs.push_back({glyph.index, {_layout.place(i).left + glyph.x * size, glyph.y * size}});
            }
        }
    });
    return runs;
}

void TextBlock::paintLine(Canvas& canvas, int lineIndex, Point origin) const
{
    const LineLayout::Line& line = layout().lines()[lineIndex];
    _lineRuns.resize(_layout.lines().size());
    std::vector<GlyphRun>& runs = _lineRuns[lineIndex];
    // Runs are measured from the line's left end and baseline, so they can be kept when only the
    // origin changes.
    if (runs.empty())
        runs = gatherRuns(line);

    for (const GlyphRun& run : runs)
        run.paint(canvas, {origin.x + line.left, origin.y + line.baseline()});
}

}  // namespace platform
