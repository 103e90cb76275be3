/*
 * Traces a panel's outline with an optional arrow, adding only lines and curves, so the caller
 * must already have placed the pen.
 */
#include "extendedZorness/controls/CallOutShape.h"

#include <cmath>

namespace extendedZorness {

void traceCallOut(Graphics& shape, const Rect& panel, double corner, double arrowPosition, double arrow)
{
    // The sign picks the edge and the size the place: with `panel.x` 10, -40 puts the tip at x 50
    // below the panel. Zero draws no arrow.
    const double tip = panel.x + std::abs(arrowPosition);
    if (arrowPosition > 0) {
        shape.lineTo(tip - arrow, panel.y);
        shape.lineTo(tip, panel.y - arrow);
        shape.lineTo(tip + arrow, panel.y);
    }
    shape.lineTo(panel.right() - corner, panel.y);
    shape.curveTo(panel.right(), panel.y, panel.right(), panel.y + corner);
    shape.lineTo(panel.right(), panel.bottom() - corner);
    shape.curveTo(panel.right(), panel.bottom(), panel.right() - corner, panel.bottom());
    if (arrowPosition < 0) {
        // The bottom edge runs right to left, so the arrow's right foot comes first.
        shape.lineTo(tip + arrow, panel.bottom());
        shape.lineTo(tip, panel.bottom() + arrow);
        shape.lineTo(tip - arrow, panel.bottom());
    }
    shape.lineTo(panel.x + corner, panel.bottom());
    shape.curveTo(panel.x, panel.bottom(), panel.x, panel.bottom() - corner);
    shape.lineTo(panel.x, panel.y + corner);
}

}  // namespace extendedZorness
