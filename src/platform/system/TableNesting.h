#pragma once

#include "platform/Namespace.h"

#include <string>
#include <string_view>

namespace platform {

/// The text engine lays out a table inside a table several times over, so that its time doubles with every level and a
/// page of a few thousand levels exhausts the stack. No page needs more levels than this.
inline constexpr int MOST_TABLE_LEVELS = 4;

/// The HTML with each table that lies deeper than that many levels laid out flat: its rows start new lines, its cells
/// are parted by a blank and its content stays. All else is left as it is.
std::string withTablesNestedAtMost(std::string_view html, int levels = MOST_TABLE_LEVELS);

}  // namespace platform
