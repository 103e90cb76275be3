/*
 * Shows a shared `BitmapData` and stays registered as its viewer for as long as it holds it, which
 * is how changed pixels reach the screen. Setters report only real changes, and new data also
 * changes the bounds.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/private/Canvas.h"
#include "platform/display/private/Pixels.h"

#include <utility>

namespace platform {

Bitmap::~Bitmap()
{
    // The data keeps plain pointers to its viewers, so one that stayed registered would dangle.
    if (_data)
        _data->removeViewer(*this);
}

void Bitmap::construct(BitmapData* data)
{
    bitmapData(data);
}

void Bitmap::bitmapData(BitmapData* value)
{
    if (value == _data.get())
        return;
    // Done before the assignment, which may release the last reference to the old data.
    if (_data)
        _data->removeViewer(*this);
    _data = Ref(value);
    if (_data)
        _data->addViewer(*this);
    shapeChanged();
}

void Bitmap::smoothing(bool value)
{
    if (std::exchange(_smoothing, value) != value)
        lookChanged();
}

void Bitmap::pixelSnapping(PixelSnapping value)
{
    if (std::exchange(_pixelSnapping, value) != value)
        lookChanged();
}

std::optional<Rect> Bitmap::ownBounds() const
{
    if (!_data)
        return {};
    return Rect{0, 0, static_cast<double>(_data->width()), static_cast<double>(_data->height())};
}

void Bitmap::paintOwn(Canvas& canvas) const
{
    if (!_data)
        return;
    const Matrix& matrix = canvas.matrix();
    // True when the matrix only moves: a scale of 2 or a quarter turn makes it false, and `AUTO`
    // then does not snap.
    const bool plain = matrix == Matrix{.tx = matrix.tx, .ty = matrix.ty};
    const bool snapped = _pixelSnapping == PixelSnapping::ALWAYS || (_pixelSnapping == PixelSnapping::AUTO && plain);
    _data->_pixels->paint(canvas, _smoothing, snapped);
}

}  // namespace platform
