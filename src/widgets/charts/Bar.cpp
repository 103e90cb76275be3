/*
 * Works out a bar's width and depth from its slot, then draws its front and, in 3-D, a darker side
 * and a lighter top. Drawing clears the old picture first, so one Bar can be redrawn with new
 * values.
 */
#include "widgets/charts/Bar.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

constexpr double BAR_WIDTH = 0.7;
constexpr double BAR_WIDTH_3D = 0.6;
constexpr double BAR_WIDTH_STACKED = 0.75;
constexpr double DEPTH_SHARE = 1.0 / 3;
constexpr double MAX_DEPTH = 8;
constexpr int SIDE_SHADE = -100;
constexpr int SIDE_OUTLINE = -120;
constexpr int TOP_LIGHT = 128;

}  // namespace

BarSizes setsizes(double slot, bool threed, bool stack)
{
    double bw = BAR_WIDTH;
    if (threed && !stack)
        bw = BAR_WIDTH_3D;
    else if (stack && !threed)
        bw = BAR_WIDTH_STACKED;
    // A 3-D bar side by side in a slot of 30 is 18 wide and 6 deep; in a slot of 60 the depth
    // would be 12 and is cut to 8. Stacked 3-D bars keep the plain 0.7.
    return {bw, threed ? std::min(bw * slot * DEPTH_SHARE, MAX_DEPTH) : 0};
}

void Bar::drawbar(double s, double u, const Ref<Cell>& cell, double z, int k, Rgb c, bool threed, bool stack, bool top)
{
    this->cell = cell;
    colour = c;
    // The y axis points down, so a value of 5 at 10 pixels per unit gives -50.
    h = roundHalfUp(-(u * cellvalue(cell)));
    slot = toInt32(s);
    moveTo(k * s, z);
    const BarSizes sizes = setsizes(s, threed, stack);
    bw = sizes.bw;
    thick = sizes.thick;
    const double d = thick;
    const double front = bw * s;

    auto& pen = graphics();
    pen.clear();
    pen.lineStyle(Graphics::HAIRLINE, Colour::darken(c));
    pen.beginFill(c);
    drawPolygon(pen, {{0, 0}, {front, 0}, {front, h}, {0, h}});
    pen.endFill();
    if (!threed)
        return;

    const double x = std::trunc(bw * std::trunc(s) + 1);
    pen.lineStyle(Graphics::HAIRLINE, Colour::darken(c, SIDE_OUTLINE));
    pen.beginFill(Colour::darken(c, SIDE_SHADE));
    drawPolygon(pen, {{x, 0}, {x, h}, {x + d, h - d}, {x + d, -d}});
    pen.endFill();
    if (!top)
        return;

    // A negative bar hangs below the zero line, so its top face lies on that line and not at h.
    const double t = std::min(h, 0.0);
    pen.lineStyle(Graphics::HAIRLINE, Colour::darken(c));
    pen.beginFill(Colour::lighten(c, TOP_LIGHT));
    drawPolygon(pen, {{0, t}, {x, t}, {x + d, t - d}, {d + 1, t - d}});
    pen.endFill();
}

}  // namespace widgets
