#pragma once

#include "base/Xml.h"
#include "zorcomponents/Namespace.h"

#include <string_view>
#include <vector>

// Choices that depend on the screen's pixel density.

namespace zorcomponents {

/// Those of the keys `ldpi` to `xxhdpi` whose pictures serve this screen, the best first.
std::vector<std::string_view> densityKeys();

/// The element's picture for this screen under one of those keys, or "".
std::string densityPicture(const Xml& element);

/// Whether a size is a density ("240DPI", in any case) that is at least the screen's.
bool coversDensity(std::string_view size);

/// The first `data` child that has no `size` or whose size covers the screen's density; null when there is none.
Xml dataForDensity(const Xml& element);

}  // namespace zorcomponents
