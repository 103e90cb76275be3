#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/core/Attributes.h"

namespace extendedZorness {

/// A copy of a component's rectangle at another place and size that keeps the background colours which `xml`
/// declares, since `Attributes::copy` passes none on and a part must not lose them at a relayout.
Attributes declaredArea(const Attributes& attributes, const Xml& xml, const Rect& area);

}  // namespace extendedZorness
