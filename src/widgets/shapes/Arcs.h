#pragma once

#include "base/Geometry.h"
#include "widgets/Namespace.h"

#include <vector>

// Arcs as chains of quadratic curves. Angles are in radians, clockwise from straight up.

namespace widgets {

/// The angle of one curve of an arc, unless the caller names another.
inline constexpr double ARC_STEP = PI / 4;

/// A quadratic curve from wherever the pen is.
struct Curve {
    Point control;
    Point end;
};

struct Circle {
    Point centre;
    double radius = 0;

    Point at(double angle) const;
};

/// The curves from one angle to the other, either way round. Whole steps are counted from the lower angle, so the way
/// back retraces the way out.
std::vector<Curve> arcCurves(const Circle& circle, double from, double to, double step = ARC_STEP);

/// Continues a path whose pen is at the start of the arc.
void arcTo(Graphics& graphics, const Circle& circle, double from, double to, double step = ARC_STEP);

void penTo(Graphics& graphics, Point point);
void lineTo(Graphics& graphics, Point point);
void curveTo(Graphics& graphics, const Curve& curve);

}  // namespace widgets
