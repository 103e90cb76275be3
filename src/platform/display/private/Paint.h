#pragma once

#include "platform/display/Effects.h"
#include "platform/display/Graphics.h"
#include "platform/display/private/PixelGrid.h"

#include <QImage>
#include <QTransform>

#include <memory>

namespace platform {

// Colours that vary from pixel to pixel are worked out here, each from its own position alone. Qt's brushes step along
// a span from its start, so their rounding depends on the clip, and a partial repaint would leave seams.

/// A gradient or a tiled picture.
class Pattern {
public:
    static std::shared_ptr<const Pattern> of(const Gradient& gradient);
    static std::shared_ptr<const Pattern> of(const QImage& tile, const Matrix& matrix);

    virtual ~Pattern() = default;

    /// The pixels of an area of the device, for a drawing shown through that matrix. Where all pixels of a row are
    /// alike, the image may be just one pixel wide.
    virtual QImage shade(const QRect& area, const Matrix& toDevice) const = 0;
};

/// What a fill or a stroke is painted with: the pattern if there is one, else the colour.
struct Paint {
    Rgb colour = Colour::BLACK;
    double alpha = 1;
    std::shared_ptr<const Pattern> pattern;
};

/// The pixels of an area of the device that show an image through a transform, which may be a perspective one.
QImage resample(const QImage& image, const QTransform& toDevice, const QRect& area, bool smooth);

Rgb tinted(Rgb colour, const ColourTransform& tint);
QImage tinted(QImage image, const ColourTransform& tint);

}  // namespace platform
