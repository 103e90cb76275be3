#pragma once

#include "base/Ref.h"
#include "base/Xml.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

/// What crosses between layers: replies, rows and cells. Lists and records are shared, not copied, and a record keeps
/// the order of its members. Reading is total: a missing member, a wrong type or an index out of range reads as none,
/// "", 0 or empty. An edit that does not fit the value (the wrong kind, an index out of range) does nothing.
class Value {
public:
    enum class Kind : unsigned char { NONE, FLAG, NUMBER, TEXT, LIST, RECORD, ELEMENT, OBJECT };

    using Member = std::pair<std::string, Value>;

    Value();
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(const Xml& element);

    template <class T>
        requires std::is_arithmetic_v<T>
    Value(T number) : Value(std::same_as<T, bool> ? Kind::FLAG : Kind::NUMBER, static_cast<double>(number))
    {
    }

    /// An object of a higher layer, such as a picture or a display object; none for an empty reference.
    template <std::derived_from<Object> T>
    Value(const Ref<T>& object) : Value(ofObject(object))
    {
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static Value list();
    static Value list(std::initializer_list<Value> items);
    static Value listOf(std::vector<Value> items);
    static Value listOf(const std::vector<std::string>& texts);
    static Value record(std::initializer_list<Member> members = {});

    Kind kind() const { return _kind; }
    bool isNone() const { return _kind == Kind::NONE; }
    bool isFlag() const { return _kind == Kind::FLAG; }
    bool isNumber() const { return _kind == Kind::NUMBER; }
    bool isText() const { return _kind == Kind::TEXT; }
    bool isList() const { return _kind == Kind::LIST; }
    bool isRecord() const { return _kind == Kind::RECORD; }
    bool isElement() const { return _kind == Kind::ELEMENT; }
    bool isObject() const { return _kind == Kind::OBJECT; }

    /// False for none, false, 0, not-a-number and ""; true for everything else.
    bool flag() const;

    /// A number, a flag as 0 or 1, or a text that is a number as a whole; else 0.
    double number() const;
    int integer() const;

    /// A text, a number in its shortest form, "true" or "false", or an element's content; else "".
    std::string text() const;

    Xml element() const;

    template <class T = Object>
    Ref<T> object() const
    {
        return anyObject().template as<T>();
    }

    /// The number of a list's items or of a record's members; else 0.
    int size() const;
    bool empty() const { return size() == 0; }

    Value operator[](int index) const;
    Value operator[](std::string_view key) const;

    /// Whether a record has the member, even as none.
    bool has(std::string_view key) const;

    /// The place of the first equal item of a list, or -1.
    int indexOf(const Value& item) const;

    /// A list's items, for a range loop during which the list keeps its length. Other values have none.
    const Value* begin() const;
    const Value* end() const;

    /// Snapshots, which stay valid whatever happens to the value.
    std::vector<Value> items() const;
    std::vector<Member> members() const;

    // The edits are `const`: they change the list or record that this value shares, not which one it refers to.
    const Value& set(std::string_view key, Value value) const;
    const Value& remove(std::string_view key) const;
    const Value& set(int index, Value value) const;
    const Value& append(Value item) const;
    const Value& insert(int index, Value item) const;
    const Value& remove(int index) const;

    /// Cuts a list, or pads it with none.
    const Value& resize(int size) const;

    /// A list or record of its own with the same (still shared) contents.
    Value copy() const;
    Value deepCopy() const;

    /// Of the same kind and with equal contents; elements and objects compare by identity.
    bool operator==(const Value& other) const;

private:
    struct Record;

    Value(Kind kind, double number);

    static Value ofObject(Ref<Object> object);
    Ref<Object> anyObject() const;

    template <class Contents>
    Contents* contents(Kind kind) const;

    Kind _kind = Kind::NONE;
    double _number = 0;
    std::shared_ptr<void> _contents;
};

}  // namespace base
