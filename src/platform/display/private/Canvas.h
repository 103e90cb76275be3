#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "platform/Namespace.h"
#include "platform/display/Box.h"
#include "platform/display/Effects.h"

#include <QColor>
#include <QPainter>

#include <functional>
#include <span>

namespace platform {

class Raster;
struct Paint;

/// What a display object paints itself on: a raster seen through a frame, a clip, an opacity and a tint. It is cheap
/// to copy, and each object gets its own.
class Canvas {
public:
    /// A small shape, such as a glyph, by how much of each pixel it covers.
    struct Stamp {
        const QImage* coverage;
        QPoint devicePosition;
    };

    Canvas(Raster& raster, const Matrix& matrix, const QRect& clip);

    /// The painter, set to the object's own frame, opacity and clip. Pen and brush are the caller's to set; whoever
    /// changes anything else restores it.
    QPainter& painter();

    /// The part of the object's own frame that is being painted; what lies outside may be skipped.
    Rect visibleRect() const;
    Box visibleBox() const;

    /// A colour as it is to be painted here.
    QColor colour(Rgb rgb, double alpha = 1) const;

    /// From the object's frame to device pixels, in which the clip is.
    const Matrix& matrix() const { return _matrix; }
    const QRect& clip() const { return _clip; }
    Canvas clippedTo(const QRect& pixels) const;

    /// Confines a painting to a box that lies in any frame.
    void within(const Box& box, const Matrix& toDevice, const std::function<void(Canvas&)>& painting) const;

    /// An upright rectangle's edges are moved to the nearest pixel edges, so that neighbours meet without a seam. One
    /// that is too thin for that is anti-aliased.
    void fillRect(const Box& box, const Paint& paint);
    void fillDeviceRect(const Box& box, const Paint& paint);
    void fillDevicePath(const QPainterPath& path, const Paint& paint);
    void fillStamps(std::span<const Stamp> stamps, Rgb rgb);

    /// Shows an image pixel for pixel.
    void drawImage(const QImage& image, QPoint devicePosition, BlendMode mode = BlendMode::NORMAL);

private:
    friend class Renderer;

    Rgb tint(Rgb colour) const;
    void fillPixels(const QRect& rect, const Paint& paint, double coverage);
    QImage shade(const QRect& area, const Paint& paint) const;

    Raster* _raster;
    Matrix _matrix;
    QRect _clip;

    /// The pixels that the object can touch.
    QRect _reach;

    double _alpha = 1;
    const ColourTransform* _tint = nullptr;
};

}  // namespace platform
