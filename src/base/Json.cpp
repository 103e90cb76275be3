#include "base/Json.h"

#include "base/Number.h"
#include "base/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace base {

namespace {

std::string inQuotes(std::string_view text)
{
    return '"' + escapeJson(text) + '"';
}

std::string listJson(const Value& list)
{
    std::vector<std::string> items;
    for (const Value& item : list)
        items.push_back(toJson(item));
    return "[" + join(items, ",") + "]";
}

std::string recordJson(const Value& record)
{
    JsonMembers writer(",");
    for (const auto& [key, member] : record.members())
        writer.add(key, member);
    return writer.object();
}

}  // namespace

std::string toJson(const Value& value)
{
    if (value.isList())
        return listJson(value);
    if (value.isRecord())
        return recordJson(value);
    if (value.isText() || value.isElement())
        return inQuotes(value.text());
    if (value.isFlag() || (value.isNumber() && std::isfinite(value.number())))
        return value.text();
    return "null";
}

std::string escapeJson(std::string_view text)
{
    constexpr std::string_view SPECIAL = "\"\\\b\f\n\r\t";
    constexpr std::string_view LETTERS = "\"\\bfnrt";

    std::string escaped;
    for (const char byte : validUtf8(text)) {
        if (const std::size_t special = SPECIAL.find(byte); special != std::string_view::npos)
            escaped += {'\\', LETTERS[special]};
        else if (static_cast<unsigned char>(byte) < ' ')
            escaped += fmt::format("\\u{:04x}", static_cast<int>(byte));
        else
            escaped += byte;
    }
    return escaped;
}

JsonMembers& JsonMembers::add(std::string_view key, const Value& value)
{
    return addJson(key, toJson(value));
}

JsonMembers& JsonMembers::addJson(std::string_view key, std::string_view json)
{
    return spliceJson(inQuotes(key).append(":").append(json));
}

JsonMembers& JsonMembers::spliceJson(std::string_view members)
{
    if (!members.empty())
        _members.append(_members.empty() ? "" : _separator).append(members);
    return *this;
}

}  // namespace base
