/*
 * Changes fuzz inputs and ends the process on a finding. mutate makes one random change per call,
 * either to raw bytes or to a piece that stretch finds between the marks of JSON or XML. The same
 * generator state and input give the same change, so a run can be repeated.
 */
#include "fuzz/Target.h"

#include "base/Error.h"

#include <array>
#include <cstdlib>

namespace fuzz {

namespace {

constexpr std::array VALUES{"",      "0",    "-1",   "1",     "0.001", "999", "-1e300", "NaN",  "Infinity", "true",
                            "false", "100%", "fill", "right", ",",     "#",   "1,2,3",  "&lt;", "é😀",      "null"};

/// The first stretch at or after `from` that lies between the two marks.
std::pair<std::size_t, std::size_t> stretch(const std::string& input, std::size_t from, std::string_view opening,
                                            const char* closers)
{
    // In <a b="x"/> the opening =" is found at 4, so the stretch begins at 6 and has length 1.
    // Without an opening it is empty and lies at the end; without a closer it runs to the end.
    const std::size_t mark = input.find(opening, from);
    const std::size_t begin = mark == std::string::npos ? input.size() : mark + opening.size();
    return {begin, std::min(input.find_first_of(closers, begin), input.size()) - begin};
}

}  // namespace

std::string mutate(std::string input, std::mt19937& random)
{
    // The end of the input counts as a place, which also keeps the remainder defined for an empty
    // input.
    const auto anyPlace = [&] { return random() % (input.size() + 1); };
    const std::size_t place = anyPlace();
    const char* value = VALUES[random() % VALUES.size()];
    const bool json = input.find("\":") != std::string::npos;

    switch (random() % 8) {
    case 0:
        return input.erase(place, 1 + random() % 16);
    case 1:
        return input.replace(place, 1, 1, static_cast<char>(random()));
    case 2: {
        const auto [begin, length] = stretch(input, place, "\n", "\n");
        return input.erase(begin, length);
    }
    case 3: {
        // Copies an attribute or JSON entry with its separator to behind another separator, or to
        // the end when none follows, which can give duplicates.
        const auto [begin, length] = stretch(input, place, json ? "," : " ", json ? ",}" : " />");
        const std::string piece = input.substr(begin, length) + (json ? "," : " ");
        return input.insert(stretch(input, anyPlace(), json ? "," : " ", "").first, piece);
    }
    case 4: {
        const auto [begin, length] = stretch(input, place, json ? "\":" : ">", json ? ",}" : "<");
        return input.replace(begin, length, value);
    }
    // Three draws in eight land here, so quoted values change most often.
    default: {
        const auto [begin, length] = stretch(input, place, json ? ":\"" : "=\"", "\"");
        return input.replace(begin, length, value);
    }
    }
}

void require(bool holds, std::string_view what)
{
    if (holds)
        return;
    // The message goes out first, since abort does not return.
    base::trace(what);
    std::abort();
}

}  // namespace fuzz
