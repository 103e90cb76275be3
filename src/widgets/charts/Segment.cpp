/*
 * Works out a slice's angles and the ellipse it lies on, then paints it as filled polygons. A 3-D
 * slice gets its wall first and its top after it, both traced in short angular steps along the
 * rims. The end angle is returned so that the caller can start the next slice there.
 */
#include "widgets/charts/Segment.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

// Angles run clockwise from twelve o'clock, so a quarter to three quarters of a turn is the lower
// half of the ellipse, where the wall shows.
constexpr double FRONT_FROM = PI / 2;
constexpr double FRONT_TO = 3 * PI / 2;
constexpr int WALL_SHADE = -64;
constexpr int WALL_OUTLINE = -100;

bool inFront(double angle)
{
    return angle >= FRONT_FROM && angle <= FRONT_TO;
}

}  // namespace

double Segment::plotseg(int W, int H, Rgb c, double start, const Ref<Cell>& cell, double share, bool threed)
{
    this->cell = cell;
    colour = c;
    const double end = start + share * cellvalue(cell);
    offsetx = toInt32(W / 2.0);
    if (threed) {
        offsety = toInt32(H / 3.0);
        radiusx = toInt32(3.0 * H / 4);
        radiusy = toInt32(H / 3.0);
        // A narrow plot limits the width, and the height follows at 4/9 of it: 200 by 200 first
        // gives radii 150 and 66, then 100 and 44.
        if (radiusx > W / 2.0) {
            radiusx = toInt32(W / 2.0);
            radiusy = toInt32(4.0 * radiusx / 9);
        }
    } else {
        offsety = toInt32(H / 2.0);
        radiusx = radiusy = toInt32(std::min(W, H) / 2.0);
    }

    graphics().clear();
    // The last case is a slice that spans the whole front with both ends behind it, such as 1 to 5
    // radians.
    if (threed && (inFront(start) || inFront(end) || (start < FRONT_FROM && end > FRONT_TO)))
        drawwall(c, start, end);
    drawtop(c, start, end);
    return end;
}

Point Segment::rim(double angle) const
{
    return {offsetx + radiusx * std::sin(angle), offsety - radiusy * std::cos(angle)};
}

Point Segment::lowerRim(double angle) const
{
    return {offsetx + LOWER_X * radiusx * std::sin(angle), offsety + radiusy - LOWER_Y * radiusy * std::cos(angle)};
}

void Segment::drawtop(Rgb c, double start, double end)
{
    std::vector<Point> outline{{double(offsetx), double(offsety)}};
    for (double a = start; a < end; a += STEP)
        outline.push_back(rim(a));
    // The steps seldom land on the end angle, so it is added exactly; otherwise a gap would open
    // before the next slice.
    outline.push_back(rim(end));
    graphics().lineStyle(Graphics::HAIRLINE, Colour::darken(c));
    graphics().beginFill(c);
    drawPolygon(graphics(), outline);
    graphics().endFill();
}

void Segment::drawwall(Rgb c, double start, double end)
{
    // Only the part within the front half gets a wall.
    const double a0 = std::max(start, FRONT_FROM);
    const double a1 = std::min(end, FRONT_TO);
    std::vector<Point> outline;
    for (double a = a0; a < a1; a += STEP)
        outline.push_back(rim(a));
    outline.push_back(rim(a1));
    // The lower rim is traced backwards so that the outline closes as a band instead of crossing
    // itself.
    for (double t = a1; t > a0; t -= STEP)
        outline.push_back(lowerRim(t));
    outline.push_back(lowerRim(a0));
    graphics().lineStyle(Graphics::HAIRLINE, Colour::darken(c, WALL_OUTLINE));
    graphics().beginFill(Colour::darken(c, WALL_SHADE));
    drawPolygon(graphics(), outline);
    graphics().endFill();
}

}  // namespace widgets
