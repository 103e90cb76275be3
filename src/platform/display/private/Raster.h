#pragma once

#include "platform/display/Effects.h"
#include "platform/display/private/Spans.h"

#include <QImage>
#include <QPainter>

#include <optional>
#include <vector>

namespace platform {

/// An image that is being painted, addressed in device pixels wherever it lies among them.
///
/// Opaque fills are put off until something has to be blended with them, so that of backgrounds stacked on each other
/// only the uppermost is ever written. They are kept by bands of rows, so that a fill only meets those near it and a
/// screen of opaque cells never runs out of room. The image is complete once the raster is gone.
class Raster {
public:
    Raster(QImage& image, QPoint origin);
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;
    ~Raster();

    /// A transparent image of that size.
    static QImage blankImage(QSize size);

    const QRect& area() const { return _area; }

    void fill(const QRect& rect, Pixel colour);

    /// Gives each row its colour from an image that is one pixel wide.
    void fillRows(const QRect& rect, const QImage& column, unsigned opacity);
    void drawImage(const QImage& image, QPoint position, const QRect& clip, double alpha, BlendMode mode);

    /// Carries out the fills put off in a rectangle, which must precede any use of the operations below there.
    void settle(const QRect& rect);

    void fillThrough(const QImage& coverage, QPoint position, const QRect& clip, Rgb colour, unsigned opacity);
    Pixel* at(int x, int y) { return _pixels + (y - _area.y()) * _stride + (x - _area.x()); }
    QPainter& painter(const QRect& clip, const Matrix& matrix = {}, double alpha = 1);

private:
    struct Fill {
        QRect rect;
        Pixel colour = 0;
    };

    using Band = std::vector<Fill>;

    /// Calls `visit(band, rect)` for each band that the rectangle meets, with the part of it that lies there.
    template <class Visit>
    void forEachBand(const QRect& rect, const Visit& visit);

    /// Takes each fill put off that the rectangle meets out of its band, and calls `visit(band, fill, rect)` with the
    /// part of the rectangle in that band. Fills that the visit puts back there are not met again.
    template <class Visit>
    void forEachMet(const QRect& rect, const Visit& visit);

    void cover(const QRect& rect);
    void putOff(const QRect& rect, Pixel colour);

    /// Puts off a fill that lies within one band, or writes it when the band is full.
    void keep(Band& band, const QRect& rect, Pixel colour);
    void write(const Fill& fill);
    void blend(const QRect& rect, Pixel colour);
    Block<Pixel> block(const QRect& rect) { return {at(rect.x(), rect.y()), _stride}; }

    QImage& _image;
    QRect _area;
    Pixel* _pixels;
    qsizetype _stride;

    /// From the top of the area down. Fills never overlap, and each lies within its band.
    std::vector<Band> _bands;

    /// A row of full coverage.
    std::vector<Pixel> _covered;

    std::optional<QPainter> _painter;
    QRect _painterClip;
};

inline Pixel* rowOf(QImage& image, int y)
{
    return reinterpret_cast<Pixel*>(image.scanLine(y));
}

inline const Pixel* rowOf(const QImage& image, int y)
{
    return reinterpret_cast<const Pixel*>(image.constScanLine(y));
}

}  // namespace platform
