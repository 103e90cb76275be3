#pragma once

#include <string>
#include <string_view>

namespace base {

/// The text between the tags, with its entities read. What is not well-formed stays as it is.
std::string withoutMarkup(std::string_view text);

/// What a label shows for a text that may count as markup.
std::string plainText(std::string_view label);

}  // namespace base
