#pragma once

#include "platform/Namespace.h"

#include <string_view>
#include <vector>

namespace platform {

/// A pattern of allowed characters: single ones and ranges with a dash. Each caret switches between allowing and
/// excluding, a pattern that starts with one allows all else, and a backslash takes the next character as it is.
class CharacterFilter {
public:
    explicit CharacterFilter(std::string_view pattern);

    bool allows(char32_t character) const;

private:
    struct Range {
        char32_t first;
        char32_t last;
        bool allowed;
    };

    std::vector<Range> _ranges;
    bool _allowsOthers;
};

}  // namespace platform
