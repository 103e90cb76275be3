#pragma once

#include "platform/Namespace.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A small named store that outlives the program. Every write takes effect at once. A store that cannot be read is
/// empty, and one that cannot be written keeps its values for this run.
class LocalStore {
public:
    /// Plain values go to a file. Protected ones go to the system's key ring, and without one stay in memory.
    enum class Protection { PLAIN, PROTECTED };

    LocalStore(std::string_view name, Protection protection) : _name(name), _protection(protection) {}

    std::optional<std::string> read(std::string_view key) const;
    void write(std::string_view key, std::string_view value) const;
    void remove(std::string_view key) const;

private:
    std::string _name;
    Protection _protection;
};

}  // namespace platform
