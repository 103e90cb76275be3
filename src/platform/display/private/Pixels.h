#pragma once

#include "platform/Namespace.h"

#include <QImage>

#include <memory>
#include <vector>

class QSvgRenderer;

namespace platform {

class Canvas;

/// The content of a `BitmapData`: an image or an SVG drawing, and copies of it at the sizes at which it was last shown.
class Pixels {
public:
    static constexpr int LONGEST_SIDE = 8192;
    static constexpr long long MOST_PIXELS = 16LL << 20;

    explicit Pixels(QImage image);
    Pixels(std::shared_ptr<QSvgRenderer> svg, QSize size);

    /// The size cut to whole pixels, at least 1 and within the limits.
    static QSize boundedSize(double width, double height);

    QSize size() const { return _size; }
    const QImage& image() const;

    /// Gives up the image, able to hold transparency, so that it can be changed without being copied.
    QImage takeImage();

    /// An SVG drawing rendered at a size, into a picture of its own that no copy is kept of; empty for other pixels.
    QImage renderedAt(QSize size) const;

    /// Paints the pixels from the origin of the canvas's frame.
    void paint(Canvas& canvas, bool smooth, bool snapped) const;

private:
    struct Copy {
        QImage image;
        bool smooth = false;
    };

    QImage renderSvg(QSize size) const;
    QImage scaledTo(QSize size, bool smooth) const;

    QSize _size;
    std::shared_ptr<QSvgRenderer> _svg;
    mutable QImage _image;

    /// The most recently used first.
    mutable std::vector<Copy> _copies;
};

}  // namespace platform
