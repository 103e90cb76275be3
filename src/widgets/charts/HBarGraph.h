#pragma once

#include "widgets/charts/BarGraph.h"

namespace widgets {

/// Bars that run sideways from the value 0, slot 0 at the top, over a grid of vertical lines. It shows no axis, tick
/// marks, labels or floor.
class HBarGraph : public BarGraph {
protected:
    void gridbehind() override;
    void drawaxis() override;
    void drawscale(Sprite* layer) override;

    /// The slot width given is ignored: the slots divide the plot's height.
    void plotbar(Sprite* layer, double s, double u, double z, const Ref<Cell>& cell, int i, int k, Rgb c,
                 bool top) override;
    void dddaxis(double, double, bool) override {}
};

}  // namespace widgets
