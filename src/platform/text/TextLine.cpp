/*
 * Breaks a text into display objects that share one laid-out block. The block is filled and given
 * its width once, and each line holds it by shared pointer together with its own index, so text,
 * measures and painting all read the same layout. A line made by the default constructor has no
 * block until `construct` gives it one, and must not be measured or painted before that.
 */
#include "platform/text/TextLine.h"

#include "base/Text.h"
#include "platform/display/private/Canvas.h"
#include "platform/display/private/PixelGrid.h"
#include "platform/text/private/TextBlock.h"

namespace platform {

TextLine::TextLine() = default;

TextLine::~TextLine() = default;

void TextLine::construct(std::shared_ptr<const TextBlock> block, int index)
{
    _block = std::move(block);
    _index = index;
}

std::vector<Ref<TextLine>> TextLine::breakLines(std::string_view text, const TextFormat& format, double width,
                                                Direction direction)
{
    if (text.empty())
        return {};
    // Margins, alignment, leading and tab stops stay unset here, so those of the plain format
    // hold.
    const TextFormat font{format.face, format.size, format.colour, format.bold, format.italic};
    const auto block = std::make_shared<TextBlock>(
        direction == Direction::RIGHT_TO_LEFT ? TextDirection::RIGHT_TO_LEFT : TextDirection::LEFT_TO_RIGHT);
    block->editText().append(RichText::decode(text), RichText::plainFormat().with(font));
    block->options({.width = width, .wrap = true});

    const int count = countOf(block->layout().lines());
    std::vector<Ref<TextLine>> lines;
    lines.reserve(count);
    for (int index = 0; index < count; ++index)
        lines.push_back(make<TextLine>(block, index));
    return lines;
}

std::string TextLine::text() const
{
    const LineLayout::Line& line = _block->layout().lines()[_index];
    return encodeUtf8(_block->text().slice(line.begin, line.end));
}

double TextLine::ascent() const
{
    return _block->layout().lines()[_index].ascent;
}

double TextLine::descent() const
{
    return _block->layout().lines()[_index].descent;
}

double TextLine::textWidth() const
{
    return _block->layout().lines()[_index].width;
}

void TextLine::baselineShift(double value)
{
    _baselineShift = value;
    shapeChanged();
}

std::optional<Rect> TextLine::ownBounds() const
{
    // The y axis points down: with an ascent of 12, a descent of 4 and a shift of 3, the box
    // reaches from -9 to 7.
    return Rect{0, _baselineShift - ascent(), textWidth(), textHeight()};
}

void TextLine::paintOwn(Canvas& canvas) const
{
    // What a glyph left beyond the bounds would never be painted over.
    Canvas inside = canvas.clippedTo(pixelsAround(Box::of(ownBounds()).mapped(canvas.matrix()).inflated(BLEED)));
    // Taking off the line's baseline within the block puts it at the shift, however many lines
    // stand above it.
    if (!inside.clip().isEmpty())
        _block->paintLine(inside, _index, {0, _baselineShift - _block->layout().lines()[_index].baseline()});
}

}  // namespace platform
