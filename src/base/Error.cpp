/*
 * Joins an error's message to the function it came from, and writes trace lines to standard error.
 */
#include "base/Error.h"

#include <cstdio>

namespace base {

Error::Error(const std::string& message, std::source_location origin)
    : std::runtime_error(message)
    , _function(origin.function_name())
{
}

std::string Error::report() const
{
    return std::string("Error: ") + what() + "\n\tat " + _function;
}

void trace(std::string_view line)
{
    // A view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace base
