/*
 * Records fills, line styles and figures in a Drawing made on first use, and tells the owning
 * display object when what it shows may change. Lines, curves and figures get the drawing through
 * changedDrawing, which first lets the owner keep it as it was. Line styles and pen moves go
 * through drawing and tell the owner nothing.
 */
#include "platform/display/Graphics.h"

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/private/Drawing.h"
#include "platform/display/private/Frames.h"
#include "platform/display/private/Limits.h"
#include "platform/display/private/Pixels.h"

namespace platform {

namespace {

constexpr double THICKEST_LINE = 255;

Point sanePoint(double x, double y)
{
    return {sane(x), sane(y)};
}

Box saneBox(double x, double y, double width, double height)
{
    return Box::of(Rect{sane(x), sane(y), sane(width), sane(height)});
}

}  // namespace

Gradient Gradient::vertical(Rgb top, Rgb bottom, double height, double y)
{
    // A height of 20 at y = 5 gives a 20 by 20 box at (0, 5), with `top` at ratio 0 and `bottom`
    // at 255.
    return {{{top, 1, 0}, {bottom, 1, 255}}, {height, height, GradientBox::DOWNWARD, 0, y}};
}

Graphics::Graphics(DisplayObject& owner) : _owner(owner) {}

Graphics::~Graphics() = default;

void Graphics::clear()
{
    // The old drawing is given away, not copied, since it is dropped here anyway. The reset is
    // still needed for when the owner does not ask for it.
    if (_drawing && !_drawing->empty())
        _owner.redrawing([&] { return std::move(_drawing); });
    _drawing.reset();
}

void Graphics::beginFill(Rgb colour, double alpha)
{
    endFill();
    drawing().beginFill({colour, saneAlpha(alpha), {}});
}

void Graphics::beginGradientFill(const Gradient& gradient)
{
    endFill();
    drawing().beginFill({.pattern = Pattern::of(gradient)});
}

void Graphics::beginBitmapFill(BitmapData* tile, const Matrix& matrix)
{
    endFill();
    // A null tile only ends the current fill.
    if (tile)
        drawing().beginFill({.pattern = Pattern::of(tile->_pixels->image(), matrix)});
}

void Graphics::endFill()
{
    if (_drawing && _drawing->endFill())
        _owner.shapeChanged();
}

void Graphics::lineStyle(double thickness, Rgb colour, double alpha, Joints joints, bool pixelHinting)
{
    // NaN means no line. It is tested first because comparisons with NaN are false, so std::clamp
    // would pass it on. A thickness of 300 becomes 255, and -2 becomes a hairline.
    if (std::isnan(thickness))
        noLine();
    else
        drawing().lineStyle(
            {{{colour, saneAlpha(alpha), {}}, std::clamp(thickness, HAIRLINE, THICKEST_LINE), joints, pixelHinting}});
}

void Graphics::lineGradientStyle(const Gradient& gradient)
{
    // Works on a copy of the current style and replaces only its paint, so thickness, joints and
    // hinting stay. Without a line style the call has no effect on later lines.
    auto style = drawing().lineStyle();
    if (!style)
        return;
    style->paint = {.pattern = Pattern::of(gradient)};
    drawing().lineStyle(std::move(style));
}

void Graphics::noLine()
{
    if (_drawing)
        _drawing->lineStyle(std::nullopt);
}

void Graphics::moveTo(double x, double y)
{
    drawing().moveTo(sanePoint(x, y));
}

void Graphics::lineTo(double x, double y)
{
    changedDrawing().lineTo(sanePoint(x, y));
}

void Graphics::curveTo(double controlX, double controlY, double x, double y)
{
    changedDrawing().curveTo(sanePoint(controlX, controlY), sanePoint(x, y));
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    changedDrawing().addFigure(saneBox(x, y, width, height));
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double corner,
                             std::optional<double> cornerHeight)
{
    const Box box = saneBox(x, y, width, height);
    // A corner of 30 on a box of 100 by 20 gives 30 across and 20 down, hence radii of 15 and 10.
    // If either is 0 or less, the path stays empty.
    const double across = std::min(sane(corner), box.width());
    const double down = std::min(sane(cornerHeight.value_or(corner)), box.height());
    QPainterPath path;
    if (across > 0 && down > 0)
        path.addRoundedRect(toRectF(box), across / 2, down / 2);
    changedDrawing().addFigure(box, path);
}

void Graphics::drawCircle(double x, double y, double radius)
{
    // The values are made sane before the arithmetic, as infinity minus infinity would be NaN.
    // Centre 10 and radius 5 give a box from 5 to 15.
    const double size = 2 * sane(radius);
    drawEllipse(sane(x) - size / 2, sane(y) - size / 2, size, size);
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    const Box box = saneBox(x, y, width, height);
    QPainterPath path;
    path.addEllipse(toRectF(box));
    changedDrawing().addFigure(box, path);
}

void Graphics::fillRect(Rgb colour, const Rect& rect, double alpha)
{
    // This ends a fill that was open before, and it does not resume afterwards.
    beginFill(colour, alpha);
    drawRect(rect.x, rect.y, rect.width, rect.height);
    endFill();
}

void Graphics::fillRoundRect(Rgb colour, const Rect& rect, double corner, double alpha)
{
    beginFill(colour, alpha);
    drawRoundRect(rect.x, rect.y, rect.width, rect.height, corner);
    endFill();
}

Drawing& Graphics::drawing()
{
    if (!_drawing)
        _drawing = std::make_unique<Drawing>();
    return *_drawing;
}

Drawing& Graphics::changedDrawing()
{
    // Must run before the figure is added, while the drawing is still the old one. The copy is
    // made only if the owner asks for it; an empty Drawing stands in when there is none yet.
    _owner.redrawing([&] { return _drawing ? std::make_unique<Drawing>(*_drawing) : std::make_unique<Drawing>(); });
    return drawing();
}

}  // namespace platform
