#pragma once

#include "platform/Namespace.h"

#include <string>
#include <string_view>

namespace platform {

/// The bytes of a file that the program carries, by its path below `assets/`; "" when there is none.
/// The build adds "fonts/RobotoCondensed-Regular.ttf" and "fonts/RobotoCondensed-Bold.ttf".
std::string readAsset(std::string_view path);

}  // namespace platform
