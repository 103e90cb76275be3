#include "platform/text/private/TextBox.h"

#include "platform/display/private/Canvas.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double GUTTER = TextField::GUTTER;
constexpr double TOLERANCE = 1e-3;

double soundSize(double value)
{
    return std::isfinite(value) ? std::max(value, 0.0) : 0;
}

/// The lines lie on the pixels that follow each edge, so that boxes side by side share theirs.
void paintBorder(QPainter& painter, const Rect& box, const QColor& colour)
{
    const QTransform& transform = painter.worldTransform();
    const double across = 1 / std::hypot(transform.m11(), transform.m12());
    const double down = 1 / std::hypot(transform.m21(), transform.m22());
    if (!std::isfinite(across * down))
        return;
    painter.fillRect(QRectF(0, 0, box.width + across, down), colour);
    painter.fillRect(QRectF(0, box.height, box.width + across, down), colour);
    painter.fillRect(QRectF(0, down, across, box.height - down), colour);
    painter.fillRect(QRectF(box.width, down, across, box.height - down), colour);
}

}  // namespace

TextBlock& TextBox::editBlock()
{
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
    const double overflow = _wraps ? 0 : layout().widthWithMargins() - innerWidth();
    return {GUTTER - std::max(0.0, std::min(_scrollX, overflow)), GUTTER - layout().lines()[firstLine()].top};
}

void TextBox::paintFrame(Canvas& canvas) const
{
    if (!_look.background && !_look.border)
        return;

    // An upright frame is snapped to pixels, which is both sharper and quicker.
    QPainter& painter = canvas.painter();
    const bool wasSmooth = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, painter.worldTransform().isRotating());
    const Rect box = bounds();
    if (_look.background)
        painter.fillRect(QRectF(0, 0, box.width, box.height), canvas.colour(_look.backgroundColour));
    if (_look.border)
        paintBorder(painter, box, canvas.colour(_look.borderColour));
    painter.setRenderHint(QPainter::Antialiasing, wasSmooth);
}

void TextBox::paintText(Canvas& canvas) const
{
    if (text().empty())
        return;
    const Rect box = bounds();
    const Point origin = textOrigin();
    const bool tooWide = layout().widthWithMargins() > innerWidth() + TOLERANCE;
    const bool clips = tooWide || layout().height() > innerHeight() + TOLERANCE || layout().overhangs();
    if (clips) {
        const Rect clip = box.inflated(tooWide ? -GUTTER / 2 : 0, 0);
        canvas.painter().save();
        canvas.painter().setClipRect(QRectF(clip.x, clip.y, std::max(clip.width, 0.0), clip.height), Qt::IntersectClip);
    }

    int first = firstLine();
    int last = first;
    if (layout().lines().size() > 1) {
        // A line's glyphs may reach into its neighbours.
        const Rect visible = canvas.visibleRect();
        first = std::max(first, layout().lineAt(visible.y - origin.y) - 1);
        last =
            std::min(layout().lineAt(box.height - GUTTER - origin.y), layout().lineAt(visible.bottom() - origin.y) + 1);
    }
    for (int line = first; line <= last; ++line)
        _block.paintLine(canvas, line, origin);

    if (clips)
        canvas.painter().restore();
}

}  // namespace platform
