/*
 * Adds row outlines to a drawing as paths with two rounded and two square corners, and registers
 * the highlight colour for reset.
 */
#include "zorcomponents/core/RowStyle.h"

#include "base/ClassWide.h"
#include "platform/display/Graphics.h"

namespace zorcomponents {

namespace {

/// A layout may change the highlight, and the client does.
[[maybe_unused]] const bool kept = keptForReset(RowStyle::HIGHLIGHT);

}  // namespace

// Runs clockwise from the top edge. Each curve has the sharp corner as its control point: with
// radius 4 at (0, 0), the last one goes from (0, 4) to (4, 0).
void RowStyle::curvedTop(Graphics& shape, double left, double top, double right, double bottom, bool style7)
{
    const double radius = style7 ? CURVE7 : CURVE;
    shape.moveTo(left + radius, top);
    shape.lineTo(right - radius, top);
    shape.curveTo(right, top, right, top + radius);
    shape.lineTo(right, bottom);
    shape.lineTo(left, bottom);
    shape.lineTo(left, top + radius);
    shape.curveTo(left, top, left + radius, top);
}

// Needs a row at least two radii wide and one high, or its straight sides run backward.
void RowStyle::curvedBottom(Graphics& shape, double left, double top, double right, double bottom, bool style7)
{
    const double radius = style7 ? CURVE7 : CURVE;
    shape.moveTo(left, top);
    shape.lineTo(right, top);
    shape.lineTo(right, bottom - radius);
    shape.curveTo(right, bottom, right - radius, bottom);
    shape.lineTo(left + radius, bottom);
    shape.curveTo(left, bottom, left, bottom - radius);
    shape.lineTo(left, top);
}

}  // namespace zorcomponents
