/*
 * Turns the bar chart on its side, with values running along the plot's width and slots sharing
 * its height. The hooks for axis and labels just empty their layers.
 */
#include "widgets/charts/HBarGraph.h"

#include "widgets/charts/HBar.h"

#include <algorithm>

namespace widgets {

void HBarGraph::gridbehind()
{
    auto& grid = gridbe->graphics();
    grid.clear();
    grid.lineStyle(1, GRID_COLOUR);
    grid.moveTo(0, 0);
    grid.lineTo(mywidth, 0);
    grid.moveTo(0, myheight);
    grid.lineTo(mywidth, myheight);
    if (sintervals < 1)
        return;
    for (int k = 0; k <= sintervals; ++k) {
        // Each x is computed from the full width rather than summed, so rounding does not add up
        // and the last line meets the right edge.
        const int x = toInt32(double(k) * mywidth / sintervals);
        grid.moveTo(x, 0);
        grid.lineTo(x, myheight);
    }
}

void HBarGraph::drawaxis()
{
    drawax->graphics().clear();
    scale->graphics().clear();
}

void HBarGraph::drawscale(Sprite* layer)
{
    layer->removeChildren();
}

void HBarGraph::plotbar(Sprite* layer, double, double, double, const Ref<Cell>& cell, int i, int k, Rgb c, bool top)
{
    const double s = double(myheight) / std::max(slots, 1);
    const double u = srange != 0 ? mywidth / srange : mywidth;
    if (countOf(bars) <= i)
        bars.resize(i + 1);
    // A place just added by the resize holds no bar, so one is made; later redraws reuse it.
    auto bar = bars[i].as<HBar>();
    if (!bar)
        bars[i] = bar = make<HBar>(layer);
    bar->drawbar(u, s, cell, sxoffset, k, c, threed, stack, top);
}

}  // namespace widgets
