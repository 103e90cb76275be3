#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace standin {

using Json = nlohmann::ordered_json;

/// A member that is a text or a number, as text. Any other, and an empty text, gives the fallback.
std::string textOf(const Json& object, const std::string& key, const std::string& fallback = "");
/// A member that is a whole number or the text of one.
int integerOf(const Json& object, const std::string& key, int fallback);

/// {"key": key, "value": value}
Json keyed(Json key, Json value);
/// {"object1": first, "object2": second}
Json paired(Json first, Json second);

/// One page of a list; a page number out of range gives the nearest page.
struct Page {
    Page(size_t count, int wanted, int size);
    Json resultSet() const;

    int total;
    int number;
    size_t begin;
    size_t end;
};

}  // namespace standin
