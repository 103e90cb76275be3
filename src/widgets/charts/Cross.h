#pragma once

#include "widgets/charts/GraphShape.h"

namespace widgets {

/// The X of one value in a scatter chart, ten pixels wide and high.
class Cross : public GraphShape {
public:
    /// Slot width s, pixels per unit u, zero line z, slot number k, colour c. The flags change nothing here.
    void drawcross(double s, double u, const Ref<Cell>& cell, double z, int k, Rgb c, bool threed = false,
                   bool stack = false, bool top = false);

    /// Where in its slot the cross stands.
    static constexpr double bw = 0.7;
    int slot = 0;

    /// Negative upwards.
    double h = 0;
};

}  // namespace widgets
