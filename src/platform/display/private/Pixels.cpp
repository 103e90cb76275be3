/*
 * Shows a raster image or an SVG drawing on a canvas at whatever size the canvas's matrix asks
 * for. Upright pictures go out as a copy of exactly the shown size, and the rest are resampled
 * through a transform. Both ways draw on one small cache of scaled copies, and an SVG's picture at
 * its own size is rendered on first demand. The cache and that picture change inside const
 * methods, so calls on one object must not overlap between threads.
 */
#include "platform/display/private/Pixels.h"

#include "platform/display/private/Canvas.h"
#include "platform/display/private/Frames.h"
#include "platform/display/private/Limits.h"
#include "platform/display/private/Paint.h"
#include "platform/display/private/Raster.h"
#include "platform/display/private/SvgFills.h"

#include <QSvgRenderer>

namespace platform {

namespace {

constexpr std::size_t MOST_COPIES = 6;

/// The most pixels that the scaled copies of one picture hold together: a few screens.
constexpr double MOST_COPIED_PIXELS = 8 << 20;

double areaOf(QSize size)
{
    // Multiplying from 1.0 keeps the product out of int, which 60000 by 60000 would overflow.
    return 1.0 * size.width() * size.height();
}

}  // namespace

Pixels::Pixels(QImage image) : _size(image.size()), _image(std::move(image)) {}

Pixels::Pixels(std::shared_ptr<QSvgRenderer> svg, QSize size) : _size(size), _svg(std::move(svg)) {}

QSize Pixels::boundedSize(double width, double height)
{
    // The width is settled first and the height gets what remains: 8192 across leaves 16777216 /
    // 8192 = 2048 rows.
    const int across = std::clamp(pixelIndex(sane(width)), 1, LONGEST_SIDE);
    const int tallest = std::min(LONGEST_SIDE, static_cast<int>(MOST_PIXELS / across));
    return {across, std::clamp(pixelIndex(sane(height)), 1, tallest)};
}

const QImage& Pixels::image() const
{
    if (_image.isNull() && _svg)
        _image = renderSvg(_size);
    return _image;
}

QImage Pixels::takeImage()
{
    // Makes sure that an SVG has its picture before the member is emptied; a later call of image()
    // renders it anew.
    image();
    return std::exchange(_image, {}).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void Pixels::paint(Canvas& canvas, bool smooth, bool snapped) const
{
    Matrix matrix = canvas.matrix();
    if (snapped) {
        matrix.tx = snap(matrix.tx);
        matrix.ty = snap(matrix.ty);
    }
    // The lengths of the transformed axes give the size under any rotation: 100 across with a = 0
    // and b = 2 shows as 200.
    const QSize shown(std::max(1, snap(_size.width() * std::hypot(matrix.a, matrix.b))),
                      std::max(1, snap(_size.height() * std::hypot(matrix.c, matrix.d))));
    const bool fits = areaOf(shown) <= MOST_COPIED_PIXELS && std::max(shown.width(), shown.height()) <= LONGEST_SIDE;
    const bool upright = matrix.a > 0 && matrix.d > 0 && matrix.b == 0 && matrix.c == 0;
    const bool onGrid = matrix.tx == snap(matrix.tx) && matrix.ty == snap(matrix.ty);
    // A smooth bitmap between two pixels is left to resampling, as rounding its position would
    // shift it visibly.
    if (fits && upright && (onGrid || !smooth || _svg)) {
        canvas.drawImage(scaledTo(shown, smooth), {snap(matrix.tx), snap(matrix.ty)});
        return;
    }

    const bool prefiltered = fits && (_svg || (smooth && areaOf(shown) < areaOf(_size)));
    const QImage source = prefiltered ? scaledTo(shown, smooth) : image();
    // The source may be a scaled copy, so its pixels are first brought back to the picture's own
    // units: 50 for a width of 100 are doubled.
    const QTransform toDevice =
        QTransform::fromScale(1.0 * _size.width() / source.width(), 1.0 * _size.height() / source.height()) *
        toTransform(matrix);
    const Box bounds = toBox(QRectF({}, _size)).mapped(canvas.matrix());
    const QRect area = pixelsAround(bounds.inflated(BLEED)) & canvas.clip();
    canvas.drawImage(resample(source, toDevice, area, smooth || _svg), area.topLeft());
}

QImage Pixels::renderedAt(QSize size) const
{
    return _svg ? renderSvg(size) : QImage();
}

QImage Pixels::renderSvg(QSize size) const
{
    QImage image = Raster::blankImage(size);
    if (!paintSvgFills(*_svg, image)) {
        QPainter painter(&image);
        _svg->render(&painter, image.rect());
    }
    // Without an alpha channel, Raster::drawImage can drop the fills beneath instead of writing
    // them.
    if (allOpaque({rowOf(image, 0), image.sizeInBytes() / sizeof(Pixel)}))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QImage Pixels::scaledTo(QSize size, bool smooth) const
{
    if (size == _size)
        return image();
    const auto known = std::ranges::find_if(
        _copies, [&](const Copy& copy) { return copy.image.size() == size && copy.smooth == smooth; });
    if (known != _copies.end()) {
        std::rotate(_copies.begin(), known, known + 1);
        return _copies.front().image;
    }

    const auto mode = smooth ? Qt::SmoothTransformation : Qt::FastTransformation;
    _copies.insert(_copies.begin(),
                   {_svg ? renderSvg(size) : _image.scaled(size, Qt::IgnoreAspectRatio, mode), smooth});
    double held = 0;
    // Drops the copy at which the running total passes the bound, and all older ones. The front
    // copy stays because paint() asks only for sizes within that bound.
    const auto excess = std::ranges::find_if(
        _copies, [&held](const Copy& copy) { return (held += areaOf(copy.image.size())) > MOST_COPIED_PIXELS; });
    _copies.resize(std::min<std::size_t>(excess - _copies.begin(), MOST_COPIES));
    return _copies.front().image;
}

}  // namespace platform
