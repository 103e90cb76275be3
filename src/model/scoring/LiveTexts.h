#pragma once

#include "base/Markup.h"
#include "model/Namespace.h"

#include <array>
#include <string>
#include <string_view>

namespace model {

/// The most characters of one text from the service that a live-scoring row shows: a little over two lines of a
/// phone's row, and one line of a tablet's. A text that the service sends longer, as a broken one might send a
/// hundred thousand, would stall the screen that lays it out for nothing.
inline constexpr int LONGEST_SHOWN = 120;

/// A text from the service, plain or markup, as far as a row shows it: one that shows more than `LONGEST_SHOWN`
/// characters becomes the first of them, without their tags, followed by "..".
std::string shownPart(std::string_view text);

/// Up to three lines of small print: game counts, their labels, or a scorer's game and statistics.
using SmallPrint = std::array<std::string, 3>;

/// Ends a markup with the lines, each as far as it shows, of which the first and the third take no room when they are
/// empty.
std::string withSmallPrint(Markup markup, const SmallPrint& lines);

/// A title, which is markup and shows as far as it shows, over grey small print.
std::string detailText(std::string_view title, const SmallPrint& lines);

std::string boldPoints(std::string_view points);

}  // namespace model
