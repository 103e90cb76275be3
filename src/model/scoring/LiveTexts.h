#pragma once

#include "base/Markup.h"
#include "model/Namespace.h"

#include <array>
#include <string>
#include <string_view>

namespace model {

/// Up to three lines of small print: game counts, their labels, or a scorer's game and statistics.
using SmallPrint = std::array<std::string, 3>;

/// Ends a markup with the lines, of which the first and the third take no room when they are empty.
std::string withSmallPrint(Markup markup, const SmallPrint& lines);

/// A title, which is markup, over grey small print.
std::string detailText(std::string_view title, const SmallPrint& lines);

std::string boldPoints(std::string_view points);

}  // namespace model
