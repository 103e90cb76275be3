#pragma once

#include "platform/Namespace.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A start or end tag. Its name and those of its attributes are in small letters.
struct HtmlTag {
    struct Attribute {
        std::string name;
        std::string value;
    };

    /// Whether the text starts as a tag, a comment or a declaration does.
    static bool opens(std::string_view text);

    /// Takes the tag off the start of a text that `opens` one. A comment or a declaration gives a tag without a name;
    /// a tag that never ends gives none and leaves the text as it is.
    static std::optional<HtmlTag> take(std::string_view& text);

    std::string name;
    std::vector<Attribute> attributes;
    bool isEnd = false;
    bool selfClosed = false;
};

}  // namespace platform
