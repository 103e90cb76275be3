#pragma once

#include "widgets/charts/GraphShape.h"

namespace widgets {

/// A horizontal bar from the zero line, bevelled and shadowed in 3-D.
class HBar : public GraphShape {
public:
    /// Pixels per unit u, slot height s, zero line x0, slot number k, colour c. Stacking and the top face change
    /// nothing here.
    void drawbar(double u, double s, const Ref<Cell>& cell, double x0, int k, Rgb c, bool threed, bool stack = false,
                 bool top = false);

    static constexpr double bw = 0.9;

    /// Positive to the right.
    double h = 0;
};

}  // namespace widgets
