#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/display/Graphics.h"

namespace extendedZorness {

/// Continues an outline clockwise round a rounded panel, from the end of its top-left corner to that corner's start.
/// The arrow's tip lies |arrowPosition| from the left edge: above the panel when that is positive, and below it when
/// negative. `arrow` is its depth and half its width.
void traceCallOut(Graphics& shape, const Rect& panel, double corner, double arrowPosition, double arrow);

}  // namespace extendedZorness
