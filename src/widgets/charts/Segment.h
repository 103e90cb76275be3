#pragma once

#include "widgets/charts/GraphShape.h"

namespace widgets {

/// A slice of a pie, flat or as the top of a 3-D ellipse with a wall along its front half.
class Segment : public GraphShape {
public:
    /// Draws the slice from `start` for the cell's value at `share` radians per unit, in a plot W by H; returns where
    /// it ends.
    double plotseg(int W, int H, Rgb c, double start, const Ref<Cell>& cell, double share, bool threed);

    /// A point of the top rim, and of the lower rim of the wall.
    Point rim(double angle) const;
    Point lowerRim(double angle) const;

    static constexpr double STEP = 0.1;
    static constexpr double LOWER_X = 0.95;
    static constexpr double LOWER_Y = 1.1;

    int offsetx = 0;
    int offsety = 0;
    int radiusx = 0;
    int radiusy = 0;

private:
    void drawtop(Rgb c, double start, double end);
    void drawwall(Rgb c, double start, double end);
};

}  // namespace widgets
