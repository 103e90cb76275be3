#pragma once

#include "platform/display/Graphics.h"
#include "zorcomponents/core/Attributes.h"

namespace zorcomponents {

/// The repeating gradient of a background list with at least two entries. Its box lies at `area`, whose size a third
/// entry replaces; it runs downward unless a fourth entry gives an angle.
Gradient backgroundGradient(const Colours& colours, const Rect& area);

}  // namespace zorcomponents
