#include "platform/display/private/Raster.h"

#include "base/Number.h"
#include "platform/display/private/Frames.h"

namespace platform {

namespace {

constexpr std::size_t MOST_PUT_OFF = 96;

/// Fills of fewer pixels than this are not worth the book-keeping.
constexpr int SMALLEST_PUT_OFF = 1024;

/// Settling a part of a fill leaves no fewer rows of it than this on either side.
constexpr int THINNEST_REMAINDER = 24;

QRect rows(const QRect& rect, int top, int bottom)
{
    return rectOfEdges(rect.left(), top, rect.right() + 1, bottom);
}

}  // namespace

Raster::Raster(QImage& image, QPoint origin)
    : _image(image)
    , _area(origin, image.size())
    , _pixels(reinterpret_cast<Pixel*>(image.bits()))
    , _stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(Pixel)))
{
}

Raster::~Raster()
{
    for (const Fill& fill : _putOff)
        write(fill);
}

QImage Raster::blankImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

void Raster::fill(const QRect& rect, Pixel colour)
{
    if (rect.isEmpty() || opacityOf(colour) == 0)
        return;
    if (opacityOf(colour) < OPAQUE) {
        settle(rect);
        blend(rect, colour);
    } else if (rect.width() * rect.height() < SMALLEST_PUT_OFF || _putOff.size() >= MOST_PUT_OFF) {
        settle(rect);
        write({rect, colour});
    } else {
        cover(rect);
        putOff(rect, colour);
    }
}

void Raster::fillRows(const QRect& rect, const QImage& column, unsigned opacity)
{
    const std::span colours(rowOf(column, 0), rect.height());
    if (opacity == OPAQUE && allOpaque(colours))
        cover(rect);
    else
        settle(rect);
    for (int y = 0; y < rect.height(); ++y) {
        const Fill row{rows(rect, rect.top() + y, rect.top() + y + 1), faded(colours[y], opacity)};
        if (opacityOf(row.colour) == OPAQUE)
            write(row);
        else
            blend(row.rect, row.colour);
    }
}

void Raster::fillThrough(const QImage& coverage, QPoint position, const QRect& clip, Rgb colour, unsigned opacity)
{
    const QRect rect = QRect(position, coverage.size()) & clip;
    if (!rect.isEmpty())
        blendColour(block(rect), blockOf(coverage, rect.topLeft() - position), rect.size(), colour | OPAQUE << 24,
                    opacity);
}

void Raster::drawImage(const QImage& image, QPoint position, const QRect& clip, double alpha, BlendMode mode)
{
    const QRect rect = QRect(position, image.size()) & clip;
    if (rect.isEmpty())
        return;
    if (!image.hasAlphaChannel() && alpha >= 1 && mode == BlendMode::NORMAL)
        cover(rect);
    else
        settle(rect);
    if (mode == BlendMode::NORMAL) {
        painter(_area, {}, alpha).drawImage(rect.topLeft(), image, rect.translated(-position));
        return;
    }
    const auto source = blockOf(image, rect.topLeft() - position);
    for (int y = 0; y < rect.height(); ++y)
        blendRow(block(rect).row(y), source.row(y), rect.width(), toOpacity(alpha), mode);
}

void Raster::settle(const QRect& rect)
{
    for (std::size_t index = _putOff.size(); index-- > 0;) {
        if (!_putOff[index].rect.intersects(rect))
            continue;
        const auto [whole, colour] = std::exchange(_putOff[index], _putOff.back());
        _putOff.pop_back();
        const int top = rect.top() - whole.top() < THINNEST_REMAINDER ? whole.top() : rect.top();
        const int bottom = (whole.bottom() - rect.bottom() < THINNEST_REMAINDER ? whole.bottom() : rect.bottom()) + 1;
        write({rows(whole, top, bottom), colour});
        putOff(rows(whole, whole.top(), top), colour);
        putOff(rows(whole, bottom, whole.bottom() + 1), colour);
    }
}

QPainter& Raster::painter(const QRect& clip, const Matrix& matrix, double alpha)
{
    if (!_painter) {
        _painter.emplace(&_image);
        _painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    if (clip != _painterClip) {
        _painterClip = clip;
        _painter->setTransform({});
        _painter->setClipRect(clip.translated(-_area.topLeft()));
    }
    const QTransform transform = toTransform(Matrix(matrix).translate(-_area.x(), -_area.y()));
    if (transform != _painter->transform())
        _painter->setTransform(transform);
    _painter->setOpacity(alpha);
    return *_painter;
}

void Raster::cover(const QRect& rect)
{
    for (std::size_t index = _putOff.size(); index-- > 0;) {
        if (!_putOff[index].rect.intersects(rect))
            continue;
        const auto [whole, colour] = std::exchange(_putOff[index], _putOff.back());
        _putOff.pop_back();
        const QRect hole = whole & rect;
        putOff(rows(whole, whole.top(), hole.top()), colour);
        putOff(rows(whole, hole.bottom() + 1, whole.bottom() + 1), colour);
        putOff(rectOfEdges(whole.left(), hole.top(), hole.left(), hole.bottom() + 1), colour);
        putOff(rectOfEdges(hole.right() + 1, hole.top(), whole.right() + 1, hole.bottom() + 1), colour);
    }
}

void Raster::putOff(const QRect& rect, Pixel colour)
{
    if (!rect.isEmpty())
        _putOff.push_back({rect, colour});
}

void Raster::write(const Fill& fill)
{
    for (int y = fill.rect.top(); y <= fill.rect.bottom(); ++y)
        fillRow(at(fill.rect.left(), y), fill.rect.width(), fill.colour);
}

void Raster::blend(const QRect& rect, Pixel colour)
{
    if (countOf(_covered) < rect.width())
        _covered.assign(_area.width(), toPixel(Colour::WHITE, 1));
    blendColour(block(rect), {_covered.data(), 0}, rect.size(), withoutOpacity(colour), opacityOf(colour));
}

}  // namespace platform
