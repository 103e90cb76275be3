/*
 * Approximates circular arcs by quadratic curves and passes them to a Graphics path. arcCurves()
 * cuts the arc into steps and works out a control point and an end for each; arcTo() draws them in
 * turn.
 */
#include "widgets/shapes/Arcs.h"

#include "base/Number.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

/// The part of a step that is a rounding error, and no curve of its own.
constexpr double SLACK = 1e-9;

/// Where an arc of absurdly many turns is cut off.
constexpr double MOST_CURVES = 1024;

}  // namespace

Point Circle::at(double angle) const
{
    // With y growing downwards, angle 0 gives the point straight above the centre and PI / 2 the
    // one to its right.
    return centre + Point{std::sin(angle), -std::cos(angle)} * radius;
}

std::vector<Curve> arcCurves(const Circle& circle, double from, double to, double step)
{
    const double lower = std::min(from, to);
    const double span = std::abs(to - from);
    // The slack keeps a quotient such as 2.0000000001 from adding a third, empty curve. Equal
    // angles give no curves.
    const int count = toInt32(std::min(std::ceil(span / step - SLACK), MOST_CURVES));

    std::vector<Curve> curves;
    for (int i = 0; i < count; ++i) {
        const double start = lower + i * step;
        const double half = std::min(step, span - i * step) / 2;
        // The tangents at both ends of a step meet at radius / cos(half): for a radius of 100 and
        // a step of PI / 4, about 108.2 from the centre.
        const Circle controls{circle.centre, circle.radius / std::cos(half)};
        // Going back, each curve ends at its lower angle. From PI / 2 to 0 the ends are built as
        // 0, PI / 4 and then reversed, so the pen passes PI / 4 and stops at 0.
        curves.push_back({controls.at(start + half), circle.at(to < from ? start : start + 2 * half)});
    }
    if (to < from)
        std::ranges::reverse(curves);
    return curves;
}

void arcTo(Graphics& graphics, const Circle& circle, double from, double to, double step)
{
    for (const Curve& curve : arcCurves(circle, from, to, step))
        curveTo(graphics, curve);
}

void penTo(Graphics& graphics, Point point)
{
    graphics.moveTo(point.x, point.y);
}

void lineTo(Graphics& graphics, Point point)
{
    graphics.lineTo(point.x, point.y);
}

void curveTo(Graphics& graphics, const Curve& curve)
{
    graphics.curveTo(curve.control.x, curve.control.y, curve.end.x, curve.end.y);
}

}  // namespace widgets
