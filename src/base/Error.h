#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace base {

/// A failure that no caller was expected to handle. It names the function it came from.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location origin = std::source_location::current());

    const std::string& function() const { return _function; }

    /// The message and its origin, as an error report quotes them.
    std::string report() const;

private:
    std::string _function;
};

/// Writes one line to the debug trace (standard error). Never give it a body, a cookie or a password.
void trace(std::string_view line);

}  // namespace base
