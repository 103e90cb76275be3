#include "base/Json.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace base {

namespace {

constexpr std::string_view UNICODE_ESCAPE = "\\u";
constexpr std::size_t ESCAPE_LENGTH = 6;
constexpr std::string_view REPLACEMENT_DIGITS = "FFFD";

/// The UTF-16 unit of a `\uXXXX` escape at the front of the text.
std::optional<char16_t> unitAt(std::string_view text)
{
    std::uint16_t unit = 0;
    const char* digits = text.data() + UNICODE_ESCAPE.size();
    if (!text.starts_with(UNICODE_ESCAPE) || text.size() < ESCAPE_LENGTH ||
        std::from_chars(digits, digits + 4, unit, 16).ptr != digits + 4)
        return {};
    return unit;
}

bool isHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

/// A service that cuts texts by UTF-16 units writes half a pair now and then. Such an escape reads as U+FFFD, as a
/// browser reads it, instead of spoiling the whole reply; pairs and every other escape stay as they are.
std::string withLoneSurrogatesReplaced(std::string text)
{
    for (std::size_t at = text.find('\\'); at != std::string::npos; at = text.find('\\', at)) {
        const std::string_view rest = std::string_view(text).substr(at);
        const std::optional<char16_t> unit = unitAt(rest);
        if (!unit) {
            at += 2;  // Whatever is escaped, a backslash among them.
            continue;
        }
        if (isHighSurrogate(*unit)) {
            if (const auto low = unitAt(rest.substr(ESCAPE_LENGTH)); low && isLowSurrogate(*low)) {
                at += 2 * ESCAPE_LENGTH;
                continue;
            }
        }
        if (isHighSurrogate(*unit) || isLowSurrogate(*unit))
            text.replace(at + UNICODE_ESCAPE.size(), REPLACEMENT_DIGITS.size(), REPLACEMENT_DIGITS);
        at += ESCAPE_LENGTH;
    }
    return text;
}

/// Builds a `Value` from the parser's notices.
class JsonReader : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::record()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Value::list()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool key(string_t& value) override
    {
        _key = value;
        return true;
    }

    const Value& root() const { return _root; }

private:
    static constexpr std::size_t MAXIMUM_DEPTH = 200;

    bool add(const Value& value)
    {
        if (_open.empty())
            _root = value;
        else if (_open.back().isList())
            _open.back().append(value);
        else
            _open.back().set(_key, value);
        return true;
    }

    bool open(const Value& container)
    {
        add(container);
        _open.push_back(container);
        return _open.size() <= MAXIMUM_DEPTH;
    }

    bool close()
    {
        _open.pop_back();
        return true;
    }

    Value _root;
    std::vector<Value> _open;
    std::string _key;
};

}  // namespace

std::optional<Value> parseJson(std::string_view text)
{
    JsonReader reader;
    if (!nlohmann::json::sax_parse(withLoneSurrogatesReplaced(validUtf8(text)), &reader))
        return {};
    return reader.root();
}

}  // namespace base
