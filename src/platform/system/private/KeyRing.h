#pragma once

#include "platform/Namespace.h"

#include <string>

namespace platform {

/// The system's store of secrets. Where there is none, reading gives "" until something is written.
///
/// A write that the key ring refuses, or cannot be reached for, is asked for again at each later use and before the
/// program ends. Until it succeeds, reading that name gives what was written, never what the key ring still holds.
class KeyRing {
public:
    /// Waits for the answer.
    static std::string read(const std::string& name);

    /// Returns at once; writes are carried out in order. An empty secret removes the entry.
    static void write(const std::string& name, const std::string& secret);

    /// Asks once more for what is still unsettled, and waits a few seconds at most for the writes under way.
    static void finishWrites();
};

}  // namespace platform
