/*
 * Saves the pixels of an area that some paths leave partly or wholly uncovered, and mixes them
 * back over whatever was painted since. The constructor saves and the destructor restores, so the
 * raster must outlive the object, and the painting to be confined must happen between the two.
 */
#include "platform/display/private/Stencil.h"

namespace platform {

namespace {

constexpr Pixel COVERED = 0xFFFFFFFF;

const Pixel* skipCovered(const Pixel* from, const Pixel* end)
{
    return std::find_if(from, end, [](Pixel coverage) { return coverage != COVERED; });
}

}  // namespace

Stencil::Stencil(Raster& raster, const QRect& area, const std::vector<QPainterPath>& devicePaths)
    : _raster(raster)
    , _area(area)
    , _coverage(coverageOf(devicePaths, area))
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        keepRow(y);
}

Stencil::~Stencil()
{
    // Runs on through all the runs without a reset, so they must be visited in the order `keepRow`
    // stored them: after a run of 3 pixels, the next one's start at index 3.
    const Pixel* kept = _kept.data();
    for (const QRect& run : _runs) {
        _raster.settle(run);
        const Pixel* coverage = blockOf(_coverage, run.topLeft() - _area.topLeft()).first;
        Pixel* painted = _raster.at(run.x(), run.y());
        for (int x = 0; x < run.width(); ++x)
            painted[x] = mix(painted[x], *kept++, opacityOf(coverage[x]));
    }
}

void Stencil::keepRow(int y)
{
    const Pixel* row = rowOf(_coverage, y - _area.y());
    const Pixel* end = row + _area.width();
    for (const Pixel* from = skipCovered(row, end); from != end;) {
        const Pixel* to = std::find(from, end, COVERED);
        const QRect run(_area.x() + static_cast<int>(from - row), y, static_cast<int>(to - from), 1);
        _raster.settle(run);
        const Pixel* pixels = _raster.at(run.x(), y);
        _kept.insert(_kept.end(), pixels, pixels + run.width());
        _runs.push_back(run);
        from = skipCovered(to, end);
    }
}

}  // namespace platform
