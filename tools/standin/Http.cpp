/*
 * Finds a request header by scanning the list in the order sent.
 */
#include "standin/Http.h"

#include <algorithm>
#include <cctype>

namespace standin {

std::optional<std::string> HttpRequest::header(std::string_view name) const
{
    // The parameters are unsigned because tolower is undefined for negative characters.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, sameLetter))
            return value;
    }
    return std::nullopt;
}

}  // namespace standin
