#pragma once

#include "base/Ref.h"

#include <functional>
#include <string>

namespace base {

/// Runs a listener, a timer's tick or a reply adapter. What it throws goes to the uncaught-error handler, and the
/// result is then false.
bool guarded(const std::function<void()>& callback);

/// Keeps an object alive until the outermost guarded call has returned, so that a method further up the stack can
/// finish although a listener has just thrown its object away. Outside a guarded call it does nothing.
void retainWhileGuarded(Object* object);

/// Adds a receiver of failure reports. They also go to the debug trace, and only there when a receiver itself fails.
void onUncaughtError(std::function<void(const std::string& report)> handler);

}  // namespace base
