#pragma once

#include "platform/Namespace.h"

#include <string>

namespace platform {

/// The system's store of secrets. Where there is none, reading gives "" and writing does nothing.
class KeyRing {
public:
    /// Waits for the answer.
    static std::string read(const std::string& name);

    /// Returns at once; writes are carried out in order. An empty secret removes the entry.
    static void write(const std::string& name, const std::string& secret);

    /// Waits a few seconds at most for the writes still under way.
    static void finishWrites();
};

}  // namespace platform
