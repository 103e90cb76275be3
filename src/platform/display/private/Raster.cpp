/*
 * Paints into an image, holding large opaque fills back in lists by band and writing everything
 * else at once. Before pixels are replaced, cover() cuts the hidden part out of the waiting fills;
 * before pixels are blended, settle() writes the fills that lie beneath. One of the two has to
 * come first, or a waiting fill would later overwrite newer pixels. The destructor writes whatever
 * still waits, so the image must outlive the raster.
 */
#include "platform/display/private/Raster.h"

#include "base/Number.h"
#include "platform/display/private/Frames.h"

namespace platform {

namespace {

/// Rows of pixels that share a list of fills put off.
constexpr int BAND_HEIGHT = 64;

/// Fills put off in one band. Beyond this the cost of looking through them outweighs that of writing pixels twice.
constexpr std::size_t MOST_PUT_OFF = 96;

/// Fills of fewer pixels than this are not worth the book-keeping.
constexpr int SMALLEST_PUT_OFF = 1024;

/// Settling a part of a fill leaves no fewer rows of it than this on either side. Whole rows are written, as wide
/// stores are much cheaper by the pixel than narrow ones.
constexpr int THINNEST_REMAINDER = 24;

QRect rows(const QRect& rect, int top, int bottom)
{
    return rectOfEdges(rect.left(), top, rect.right() + 1, bottom);
}

/// Whether two rectangles that are not empty share a pixel.
bool overlap(const QRect& one, const QRect& other)
{
    return one.left() <= other.right() && other.left() <= one.right() && one.top() <= other.bottom() &&
           other.top() <= one.bottom();
}

template <class Fill>
Fill take(std::vector<Fill>& fills, std::size_t index)
{
    // The last fill moves into the gap. This changes the order, which is of no matter among fills
    // that do not overlap.
    Fill fill = std::exchange(fills[index], fills.back());
    fills.pop_back();
    return fill;
}

}  // namespace

// The stride counts pixels, not bytes, and the number of bands is rounded up: 130 rows make (130 +
// 63) / 64 = 3 bands.
Raster::Raster(QImage& image, QPoint origin)
    : _image(image)
    , _area(origin, image.size())
    , _pixels(reinterpret_cast<Pixel*>(image.bits()))
    , _stride(image.bytesPerLine() / static_cast<qsizetype>(sizeof(Pixel)))
    , _bands((image.height() + BAND_HEIGHT - 1) / BAND_HEIGHT)
{
}

Raster::~Raster()
{
    for (const Band& band : _bands) {
        for (const Fill& fill : band)
            write(fill);
    }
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
    // A translucent colour mixes with what lies beneath, so that has to be in the image first.
    if (opacityOf(colour) < OPAQUE) {
        settle(rect);
        blend(rect, colour);
        return;
    }
    // Cutting older fills here keeps those in a band from overlapping, which lets them be written
    // in any order.
    cover(rect);
    if (rect.width() * rect.height() < SMALLEST_PUT_OFF)
        write({rect, colour});
    else
        putOff(rect, colour);
}

// The column needs at least as many rows as the rectangle. Being one 32-bit pixel wide, it has no
// padding and can be read as one span.
void Raster::fillRows(const QRect& rect, const QImage& column, unsigned opacity)
{
    const std::span colours(rowOf(column, 0), rect.height());
    // Covering is right only if every row ends up opaque; a single translucent row needs the
    // pixels beneath.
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
    // Only a picture that replaces each pixel may discard the waiting fills. Alpha, opacity or
    // another blend mode reads what is beneath.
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
    forEachMet(rect, [&](Band& band, const Fill& met, const QRect& here) {
        const auto& [whole, colour] = met;
        // Widens the written part to the fill's edge where the remainder would be thin. In a fill
        // of rows 0 to 63, settling rows 10 to 19 writes 0 to 19 and keeps 20 to 63; settling 30
        // to 39 writes just those, as 30 and 24 rows remain.
        const int top = here.top() - whole.top() < THINNEST_REMAINDER ? whole.top() : here.top();
        const int bottom = (whole.bottom() - here.bottom() < THINNEST_REMAINDER ? whole.bottom() : here.bottom()) + 1;
        write({rows(whole, top, bottom), colour});
        keep(band, rows(whole, whole.top(), top), colour);
        keep(band, rows(whole, bottom, whole.bottom() + 1), colour);
    });
}

// One painter serves all calls, so the transform, clip and opacity of a returned painter hold only
// until the next call.
QPainter& Raster::painter(const QRect& clip, const Matrix& matrix, double alpha)
{
    if (!_painter) {
        _painter.emplace(&_image);
        _painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    if (clip != _painterClip) {
        _painterClip = clip;
        // A clip rectangle is read in the current transform, so that is reset before the clip is
        // set in image coordinates.
        _painter->setTransform({});
        _painter->setClipRect(clip.translated(-_area.topLeft()));
    }
    const QTransform transform = toTransform(Matrix(matrix).translate(-_area.x(), -_area.y()));
    if (transform != _painter->transform())
        _painter->setTransform(transform);
    _painter->setOpacity(alpha);
    return *_painter;
}

template <class Visit>
void Raster::forEachBand(const QRect& rect, const Visit& visit)
{
    // Cutting to the area keeps the band indices in range. With the area's top at 100, rows 150 to
    // 250 meet bands 0 to 2, as rows 150 to 163, 164 to 227 and 228 to 250.
    const QRect inside = rect & _area;
    if (inside.isEmpty())
        return;
    const int last = (inside.bottom() - _area.top()) / BAND_HEIGHT;
    for (int index = (inside.top() - _area.top()) / BAND_HEIGHT; index <= last; ++index) {
        const int top = _area.top() + index * BAND_HEIGHT;
        visit(_bands[index], inside & QRect(_area.left(), top, _area.width(), BAND_HEIGHT));
    }
}

template <class Visit>
void Raster::forEachMet(const QRect& rect, const Visit& visit)
{
    forEachBand(rect, [&](Band& band, const QRect& here) {
        // Counting down makes removal and addition during the walk work: take() fills the gap with
        // an entry already looked at, and what the visit adds lands at this index or after it.
        for (std::size_t index = band.size(); index-- > 0;) {
            if (overlap(band[index].rect, here))
                visit(band, take(band, index), here);
        }
    });
}

void Raster::cover(const QRect& rect)
{
    forEachMet(rect, [&](Band& band, const Fill& met, const QRect& here) {
        const auto& [whole, colour] = met;
        const QRect hole = whole & here;
        // Up to four pieces stay around the hole: full rows above and below, then the sides. A
        // hole of columns 20 to 79 and rows 10 to 29 in a fill of 100 by 64 leaves rows 0 to 9 and
        // 30 to 63, and 20 columns on either side. Empty pieces are dropped by keep().
        keep(band, rows(whole, whole.top(), hole.top()), colour);
        keep(band, rows(whole, hole.bottom() + 1, whole.bottom() + 1), colour);
        keep(band, rectOfEdges(whole.left(), hole.top(), hole.left(), hole.bottom() + 1), colour);
        keep(band, rectOfEdges(hole.right() + 1, hole.top(), whole.right() + 1, hole.bottom() + 1), colour);
    });
}

void Raster::putOff(const QRect& rect, Pixel colour)
{
    forEachBand(rect, [&](Band& band, const QRect& here) { keep(band, here, colour); });
}

void Raster::keep(Band& band, const QRect& rect, Pixel colour)
{
    if (rect.isEmpty())
        return;
    if (band.size() < MOST_PUT_OFF)
        band.push_back({rect, colour});
    else
        write({rect, colour});
}

void Raster::write(const Fill& fill)
{
    for (int y = fill.rect.top(); y <= fill.rect.bottom(); ++y)
        fillRow(at(fill.rect.left(), y), fill.rect.width(), fill.colour);
}

void Raster::blend(const QRect& rect, Pixel colour)
{
    // The row is made on the first blend, as wide as the area, so the rectangle must lie within
    // the area. A stride of 0 then serves this one row for every line.
    if (countOf(_covered) < rect.width())
        _covered.assign(_area.width(), toPixel(Colour::WHITE, 1));
    blendColour(block(rect), {_covered.data(), 0}, rect.size(), withoutOpacity(colour), opacityOf(colour));
}

}  // namespace platform
