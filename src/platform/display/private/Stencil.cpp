#include "platform/display/private/Stencil.h"

#include <cstring>

namespace platform {

namespace {

const uchar* skipCovered(const uchar* from, const uchar* end)
{
    for (std::uint64_t eight = 0; end - from >= 8; from += 8) {
        std::memcpy(&eight, from, sizeof eight);
        if (~eight != 0)
            break;
    }
    return std::find_if(from, end, [](uchar coverage) { return coverage != OPAQUE; });
}

}  // namespace

Stencil::Stencil(Raster& raster, const QRect& area, const std::vector<QPainterPath>& devicePaths)
    : _raster(raster)
    , _area(area)
    , _coverage(area.size(), QImage::Format_Alpha8)
{
    _coverage.fill(0);
    QPainter painter(&_coverage);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-area.topLeft());
    for (const QPainterPath& path : devicePaths)
        painter.fillPath(path, Qt::black);
    painter.end();
    for (int y = area.top(); y <= area.bottom(); ++y)
        keepRow(y);
}

Stencil::~Stencil()
{
    const Pixel* kept = _kept.data();
    for (const QRect& run : _runs) {
        _raster.settle(run);
        const uchar* coverage = _coverage.constScanLine(run.y() - _area.y()) + (run.x() - _area.x());
        Pixel* painted = _raster.at(run.x(), run.y());
        for (int x = 0; x < run.width(); ++x)
            painted[x] = mix(painted[x], *kept++, coverage[x]);
    }
}

void Stencil::keepRow(int y)
{
    const uchar* row = _coverage.constScanLine(y - _area.y());
    const uchar* end = row + _area.width();
    for (const uchar* from = skipCovered(row, end); from != end;) {
        const uchar* to = std::find(from, end, OPAQUE);
        const QRect run(_area.x() + static_cast<int>(from - row), y, static_cast<int>(to - from), 1);
        _raster.settle(run);
        const Pixel* pixels = _raster.at(run.x(), y);
        _kept.insert(_kept.end(), pixels, pixels + run.width());
        _runs.push_back(run);
        from = skipCovered(to, end);
    }
}

}  // namespace platform
