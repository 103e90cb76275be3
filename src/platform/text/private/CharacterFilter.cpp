/*
 * Turns a pattern into an ordered list of ranges, each marked as allowing or excluding, and judges
 * a character by the last range that holds it. An empty pattern allows nothing.
 */
#include "platform/text/private/CharacterFilter.h"

#include "base/Text.h"

namespace platform {

namespace {

char32_t takeCharacter(std::u32string_view& pattern)
{
    // A backslash at the very end has nothing to escape and stands for itself.
    if (pattern.size() > 1 && pattern.front() == U'\\')
        pattern.remove_prefix(1);
    const char32_t character = pattern.front();
    pattern.remove_prefix(1);
    return character;
}

}  // namespace

CharacterFilter::CharacterFilter(std::string_view pattern) : _allowsOthers(pattern.starts_with('^'))
{
    const std::u32string characters = decodeUtf8(pattern);
    bool allowed = true;
    for (std::u32string_view rest = characters; !rest.empty();) {
        if (rest.front() == U'^') {
            allowed = !allowed;
            rest.remove_prefix(1);
            continue;
        }
        const char32_t first = takeCharacter(rest);
        // A dash at the very end has no upper bound after it, so the next turn takes it as a
        // character of its own.
        const bool isRange = rest.size() > 1 && rest.front() == U'-';
        if (isRange)
            rest.remove_prefix(1);
        _ranges.push_back({first, isRange ? takeCharacter(rest) : first, allowed});
    }
}

bool CharacterFilter::allows(char32_t character) const
{
    bool allowed = _allowsOthers;
    for (const Range& range : _ranges) {
        if (character >= range.first && character <= range.last)
            allowed = range.allowed;
    }
    return allowed;
}

}  // namespace platform
