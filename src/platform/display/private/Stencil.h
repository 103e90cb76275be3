#pragma once

#include "platform/display/private/Raster.h"

#include <QPainterPath>

#include <vector>

namespace platform {

/// Confines what is painted during its life to the inside of some paths, with smooth edges. It keeps the pixels that
/// the paths do not wholly cover and blends them back at its end, so the inside costs nothing and blend modes still
/// meet what lies beneath.
class Stencil {
public:
    Stencil(Raster& raster, const QRect& area, const std::vector<QPainterPath>& devicePaths);
    Stencil(const Stencil&) = delete;
    Stencil& operator=(const Stencil&) = delete;
    ~Stencil();

private:
    void keepRow(int y);

    Raster& _raster;
    QRect _area;
    QImage _coverage;

    /// Pieces of rows, and their pixels one after the other.
    std::vector<QRect> _runs;
    std::vector<Pixel> _kept;
};

}  // namespace platform
