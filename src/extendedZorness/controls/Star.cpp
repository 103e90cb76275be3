/*
 * Draws a star whose fill shows a fraction. `starOutline` works out the corners, and `draw`
 * rebuilds the whole shape from the stored radius, colours and amount, so a change to one of these
 * shows only once `draw` has run.
 */
#include "extendedZorness/controls/Star.h"

#include <cmath>

namespace extendedZorness {

namespace {

constexpr int POINTS = 5;
constexpr double POINT_ANGLE = 2 * PI / POINTS;
constexpr double OUTLINE = 1;

}  // namespace

std::vector<Point> starOutline(double radius)
{
    // Angles run clockwise from the top, since y grows downwards.
    const auto at = [radius](double angle, double distance) {
        return Point{radius + distance * std::sin(angle), radius - distance * std::cos(angle)};
    };
    std::vector<Point> corners{at(0, radius)};
    for (int i = 1; i <= POINTS; ++i) {
        // Inner corners lie half a step before each outer one: 36 degrees, then 72, and so on,
        // giving 11 points in all.
        corners.push_back(at((i - 0.5) * POINT_ANGLE, radius / 2));
        corners.push_back(at(i * POINT_ANGLE, radius));
    }
    return corners;
}

void Star::construct(Sprite* container, double xx, double yy, double size, Rgb front, Rgb back)
{
    _radius = size / 2;
    _front = front;
    _back = back;
    draw();
    container->addChild(this);
    moveTo(xx, yy);
}

void Star::amount(double value)
{
    _amount = value;
    draw();
}

void Star::draw()
{
    const double side = 2 * _radius;
    Graphics& shape = graphics();
    shape.clear();
    // Fully transparent, this only widens the area that takes presses.
    shape.fillRect(Colour::BLACK, {0, 0, side + GAP, side}, 0);

    shape.lineStyle(OUTLINE, _front);
    if (_amount < 0) {
        shape.beginFill(UNSET_COLOUR);
    } else {
        // Two stops at the same ratio make the hard edge: 0.4 puts both at 102 of 255.
        const double edge = _amount * 255;
        shape.beginGradientFill({
            {{_front, 1, 0}, {_front, 1, edge}, {_back, 1, edge}, {_back, 1, 255}},
            {side, side, 0, 0, 0},
        });
    }
    const std::vector<Point> corners = starOutline(_radius);
    shape.moveTo(corners.front().x, corners.front().y);
    for (const Point& corner : corners)
        shape.lineTo(corner.x, corner.y);
    shape.endFill();
}

}  // namespace extendedZorness
