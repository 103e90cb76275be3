/*
 * Reads loosely typed members out of JSON objects, builds small objects, and works out the bounds
 * of one page of a list.
 */
#include "standin/Json.h"

#include <algorithm>
#include <charconv>

namespace standin {

std::string textOf(const Json& object, const std::string& key, const std::string& fallback)
{
    const auto member = object.find(key);
    if (member == object.end())
        return fallback;
    if (member->is_number())
        return member->dump();
    return member->is_string() && !member->get_ref<const std::string&>().empty() ? member->get<std::string>()
                                                                                 : fallback;
}

int integerOf(const Json& object, const std::string& key, int fallback)
{
    const std::string text = textOf(object, key);
    // from_chars leaves the fallback as it is when the text does not start with a number or the
    // number overflows an int.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

Json keyed(Json key, Json value)
{
    return {{"key", std::move(key)}, {"value", std::move(value)}};
}

Json paired(Json first, Json second)
{
    return {{"object1", std::move(first)}, {"object2", std::move(second)}};
}

// With 45 entries, page 9 wanted and size 20, total is 3, number 3, begin 40 and end 45. An empty
// list has one empty page. The size must be above zero, and the members must stay declared in this
// order, as each uses earlier ones.
Page::Page(size_t count, int wanted, int size)
    : total(std::max(1, (static_cast<int>(count) + size - 1) / size))
    , number(std::clamp(wanted, 1, total))
    , begin(static_cast<size_t>((number - 1) * size))
    , end(std::min(count, begin + static_cast<size_t>(size)))
{
}

Json Page::resultSet() const
{
    return {{"pageNumber", number}, {"totalNumPages", total}};
}

}  // namespace standin
