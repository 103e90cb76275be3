#pragma once

#include "korbalt/Namespace.h"

namespace korbalt {

/// Adds the client's own tags to the engine's table. It precedes the first layout that uses one.
void registerClientTags();

}  // namespace korbalt
