#include "base/Json.h"
#include "base/Text.h"

#include <nlohmann/json.hpp>

namespace base {

namespace {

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
    if (!nlohmann::json::sax_parse(validUtf8(text), &reader))
        return {};
    return reader.root();
}

}  // namespace base
