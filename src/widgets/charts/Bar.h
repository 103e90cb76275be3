#pragma once

#include "widgets/charts/GraphShape.h"

namespace widgets {

/// How wide a bar is in its slot, and how deep its 3-D look.
struct BarSizes {
    double bw = 0;
    double thick = 0;
};

/// Narrower side by side in 3-D, wider stacked and flat; the depth is a third of the bar, at most 8 pixels.
BarSizes setsizes(double slot, bool threed, bool stack);

/// A vertical bar standing on the zero line, with a side and a top face in 3-D.
class Bar : public GraphShape {
public:
    /// Slot width s, pixels per unit u, zero line z, slot number k, colour c.
    void drawbar(double s, double u, const Ref<Cell>& cell, double z, int k, Rgb c, bool threed, bool stack, bool top);

    double bw = 0.7;
    double thick = 0;

    /// Negative upwards.
    double h = 0;
    int slot = 0;
};

}  // namespace widgets
