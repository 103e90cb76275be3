#pragma once

#include "widgets/charts/GraphPalette.h"
#include "widgets/charts/GraphShape.h"
#include "widgets/charts/Groups.h"

#include <vector>

namespace widgets {

/// Vertical bars, side by side or overlapped in stacks, standing on a 3-D floor unless flat. The axis layer holds
/// only the floor; the grid, slanted by the depth, the tick marks and the labels stay.
class BarGraph : public GraphPalette {
public:
    void construct(Sprite* container, double x, double y, const Ref<Packet>& data);

    /// The bar shapes by cell index.
    std::vector<Ref<GraphShape>> bars;
    double bw = 0.7;

    /// The order in which the group being drawn is layered, back to front.
    std::vector<int> index;

protected:
    void bgredraw() override;

    /// Makes the bar at that index on first use and has it draw itself.
    virtual void plotbar(Sprite* layer, double s, double u, double z, const Ref<Cell>& cell, int i, int k, Rgb c,
                         bool top);

    /// One piece of the 3-D floor, from x0 to x1; an open piece reaches under the bar that follows.
    virtual void dddaxis(double x0, double x1, bool open);

    /// The slots of the layout being drawn.
    int slots = 0;

private:
    void applysizes(double slot);
    void drawsinglerow();
    void drawsidebyside();
    void drawstacked();
    void drawstackedfloors();
    bool groupHasPositive(const Groups& layout, int g);
};

}  // namespace widgets
