#pragma once

#include "platform/Namespace.h"

#include <functional>

namespace platform {

enum class Display { NONE, REAL };

/// Starts the GUI library, once for the life of the process.
void startEventLoop(Display display);

/// Handles the system's events, input aside, until the condition holds; false when that many milliseconds have passed
/// first. A negative limit never passes.
bool runEventsUntil(const std::function<bool()>& condition, int milliseconds);

}  // namespace platform
