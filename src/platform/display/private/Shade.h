#pragma once

#include "platform/display/private/PixelGrid.h"
#include "platform/display/private/Scanlines.h"

#include <QBrush>
#include <QTransform>

#include <optional>
#include <vector>

namespace platform {

/// What a fill of a drawing recorded from Qt's painter lays on each pixel before its coverage: one colour, or a linear
/// or radial gradient across the device, shaded as Qt's raster engine shades them, to a level.
class Shade {
public:
    /// Nothing for a brush of another kind, or a gradient that the device flattens.
    static std::optional<Shade> of(const QBrush& brush, double opacity, const QTransform& gradientToDevice);

    /// Lays the shade over a run of a row of premultiplied pixels, to the degree of the run's coverage.
    void blend(Pixel* row, const Scanlines::Run& run, int y) const;

private:
    enum class Kind { SOLID, LINEAR, RADIAL };

    void blendLinear(Pixel* pixels, const Scanlines::Run& run, QPointF first, QPointF step, int y) const;
    void blendRadial(Pixel* pixels, const Scanlines::Run& run, QPointF first, QPointF step) const;
    void blendColours(Pixel* pixels, unsigned coverage) const;
    std::optional<double> widePlace(QPointF fromFocus) const;
    int entry(double place) const;
    int entryAt(int fixed) const;
    int spread(long long index) const;

    Kind _kind = Kind::SOLID;
    Pixel _colour = 0;

    /// Premultiplied, with the opacity.
    std::vector<Pixel> _table;
    QGradient::Spread _spread = QGradient::PadSpread;
    QTransform _fromDevice;

    /// A linear gradient's start and its way to the end over the square of its length; a radial one's focal point
    /// and its way to the centre.
    QPointF _start;
    QPointF _along;

    /// For a linear gradient that runs straight down the device, the entry of each row, from the first one's, in
    /// fixed point.
    std::optional<int> _rowStep;
    int _firstRow = 0;

    double _focalRadius = 0;

    /// From the focal radius to the outer one.
    double _growth = 0;

    /// The square of the growth less that of the way to the centre.
    double _a = 0;

    /// Whether the circles reach beyond the outer one, so that some points lie on none.
    bool _wide = false;

    /// The colours of the run being painted, and where they lie along the gradient.
    mutable std::vector<Pixel> _colours;
    mutable std::vector<double> _places;
};

}  // namespace platform
