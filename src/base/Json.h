#pragma once

#include "base/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace base {

/// The parsed text, with null as none; nothing when it is not JSON or nests too deeply. Members keep their order.
std::optional<Value> parseJson(std::string_view text);

/// Compact JSON. What JSON cannot hold (objects, numbers that are not finite) is written as null, an element as its
/// text.
std::string toJson(const Value& value);

/// The body of a JSON string: the text escaped, without the quotes.
std::string escapeJson(std::string_view text);

/// Writes the members of one JSON object. Keys and values are escaped; the `...Json` operations take finished JSON.
class JsonMembers {
public:
    explicit JsonMembers(std::string_view separator = ", ") : _separator(separator) {}

    JsonMembers& add(std::string_view key, const Value& value);
    JsonMembers& addJson(std::string_view key, std::string_view json);

    /// Appends members that another writer made; nothing when there are none.
    JsonMembers& spliceJson(std::string_view members);

    /// The members without braces: a request's parameter text.
    const std::string& str() const { return _members; }

    /// The members in braces.
    std::string object() const { return "{" + _members + "}"; }

private:
    std::string _separator;
    std::string _members;
};

}  // namespace base
