/*
 * Works out the size of a field's box, how far its text is scrolled, and which lines to paint.
 * Sizes and scroll positions are partly stored and partly taken from the layout when asked for.
 * Setters that bear on width or wrapping pass the result to the block through updateOptions();
 * painting places the lines in view by textOrigin().
 */
#include "platform/text/private/TextBox.h"

#include "platform/display/private/Canvas.h"
#include "platform/display/private/Limits.h"
#include "platform/display/private/Paint.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double GUTTER = TextField::GUTTER;
constexpr double TOLERANCE = 1e-3;

double soundSize(double value)
{
    return std::max(sane(value), 0.0);
}

/// Hairlines on the pixels that follow each edge, so that boxes side by side share theirs.
void paintBorder(Canvas& canvas, const Box& box, const Paint& paint)
{
    // One device pixel in the box's own units: at a scale of 2 both come to 0.5. A matrix that
    // flattens an axis gives infinity, and nothing is drawn.
    const Matrix& matrix = canvas.matrix();
    const double across = 1 / std::hypot(matrix.a, matrix.b);
    const double down = 1 / std::hypot(matrix.c, matrix.d);
    if (!std::isfinite(across * down))
        return;
    for (const double y : {box.top, box.bottom})
        canvas.fillRect({box.left, y, box.right + across, y + down}, paint);
    for (const double x : {box.left, box.right})
        canvas.fillRect({x, box.top + down, x + across, box.bottom}, paint);
}

Paint solid(Rgb colour)
{
    return {colour, 1, nullptr};
}

}  // namespace

TextBlock& TextBox::editBlock()
{
    // A size written earlier stops counting once the text changes, so a box that then stops
    // following its text keeps the text's new size.
    _widthWritten = _heightWritten = false;
    return _block;
}

double TextBox::width() const
{
    return widthFollowsText() ? layout().widthWithMargins() + 2 * GUTTER : _width;
}

void TextBox::width(double value)
{
    _width = soundSize(value);
    _widthWritten = true;
    updateOptions();
}

double TextBox::height() const
{
    return _followsText ? layout().height() + 2 * GUTTER : _height;
}

void TextBox::height(double value)
{
    _height = soundSize(value);
    _heightWritten = true;
}

double TextBox::innerWidth() const
{
    return width() - 2 * GUTTER;
}

double TextBox::innerHeight() const
{
    return height() - 2 * GUTTER;
}

void TextBox::freezeWidth()
{
    if (!_widthWritten)
        _width = width();
}

void TextBox::followsText(bool value)
{
    if (value) {
        _widthWritten = _heightWritten = false;
    } else {
        // Both sizes are read before _followsText changes; afterwards width() and height() would
        // return the stored numbers instead of the text's.
        freezeWidth();
        if (!_heightWritten)
            _height = height();
    }
    _followsText = value;
    updateOptions();
}

void TextBox::wraps(bool value)
{
    if (value)
        freezeWidth();
    else if (_wraps)
        _widthWritten = false;
    _wraps = value;
    updateOptions();
}

void TextBox::editable(bool value)
{
    _editable = value;
    updateOptions();
}

void TextBox::updateOptions()
{
    // No width is passed while the box takes its width from the layout, or each would depend on
    // the other.
    _block.options({
        .width = widthFollowsText() ? std::nullopt : std::optional(_width - 2 * GUTTER),
        .wrap = _wraps,
        .openEnded = _editable,
    });
}

int TextBox::firstLineShowing(int lastLine) const
{
    const auto& lines = layout().lines();
    const double top = lines[lastLine].bottom() - innerHeight() - TOLERANCE;
    const auto first =
        std::ranges::lower_bound(lines.begin(), lines.begin() + lastLine, top, {}, &LineLayout::Line::top);
    return static_cast<int>(first - lines.begin());
}

int TextBox::maxFirstLine() const
{
    return firstLineShowing(countOf(layout().lines()) - 1);
}

int TextBox::firstLine() const
{
    // The stored line is limited on reading, as the text or height may have changed since; 0 needs
    // no layout.
    return _firstLine > 0 ? std::min(_firstLine, maxFirstLine()) : 0;
}

void TextBox::firstLine(int value)
{
    _firstLine = std::clamp(value, 0, maxFirstLine());
}

void TextBox::reveal(int index)
{
    const int line = layout().lineOfIndex(index);
    firstLine(std::clamp(firstLine(), firstLineShowing(line), line));

    const double x = layout().caretBox(index).x;
    _scrollX = std::max(std::min(_scrollX, x), x - innerWidth());
}

Point TextBox::textOrigin() const
{
    // _scrollX can exceed the overflow once text is removed, so it is limited here. The outer max
    // keeps text narrower than the box, whose overflow is negative, at the gutter.
    const double overflow = _wraps ? 0 : layout().widthWithMargins() - innerWidth();
    return {GUTTER - std::max(0.0, std::min(_scrollX, overflow)), GUTTER - layout().lines()[firstLine()].top};
}

void TextBox::paintFrame(Canvas& canvas) const
{
    if (_look.background)
        canvas.fillRect(Box::of(bounds()), solid(_look.backgroundColour));
    if (_look.border)
        paintBorder(canvas, Box::of(bounds()), solid(_look.borderColour));
}

void TextBox::paintText(Canvas& canvas) const
{
    const bool tooWide = layout().widthWithMargins() > innerWidth() + TOLERANCE;
    if (!tooWide && layout().height() <= innerHeight() + TOLERANCE && !layout().overhangs())
        return paintLines(canvas);

    // Text that is cut off stays clear of the border.
    const Box clip = Box::of(bounds().inflated(tooWide ? -std::min(GUTTER, width()) / 2 : 0, 0));
    canvas.within(clip, canvas.matrix(), [this](Canvas& inside) { paintLines(inside); });
}

void TextBox::paintLines(Canvas& canvas) const
{
    const Point origin = textOrigin();
    int first = firstLine();
    int last = first;
    if (layout().lines().size() > 1) {
        // A line's glyphs may reach into its neighbours.
        const Rect visible = canvas.visibleRect().translated(-origin.x, -origin.y);
        first = std::max(first, layout().lineAt(visible.y) - 1);
        last = std::min(layout().lineAt(height() - GUTTER - origin.y), layout().lineAt(visible.bottom()) + 1);
    }
    for (int line = first; line <= last; ++line)
        _block.paintLine(canvas, line, origin);
}

}  // namespace platform
