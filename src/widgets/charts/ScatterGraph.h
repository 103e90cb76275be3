#pragma once

#include "widgets/charts/Cross.h"
#include "widgets/charts/GraphPalette.h"

#include <vector>

namespace widgets {

/// A cross for each value, always side by side, over the engine's axis, grid and labels.
class ScatterGraph : public GraphPalette {
public:
    void construct(Sprite* container, double x, double y, const Ref<Packet>& data);

    /// The crosses by cell index.
    std::vector<Ref<Cross>> bars;

protected:
    void bgredraw() override;

    /// Makes the cross at that index on first use and has it draw itself.
    void plotcross(Sprite* layer, double s, double u, double z, const Ref<Cell>& cell, int i, int k, Rgb c);
};

}  // namespace widgets
