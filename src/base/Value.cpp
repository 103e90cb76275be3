/*
 * Implements a value of changing type as a kind, a number and shared contents. Copying a Value
 * shares its contents, so a change to a list or record shows in every Value that shares it; copy
 * and deepCopy give a twin of its own. Access to the contents goes through `contents`, which
 * yields null for another kind, so reading the wrong kind gives a default and changing it does
 * nothing. The mutators are const because they alter the contents and not the handle, and they
 * return the value for chaining.
 */
#include "base/Value.h"

#include "base/Number.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace base {

namespace {

using List = std::vector<Value>;

}  // namespace

/// Members in their order. A large record also has an index, so that filling it is not quadratic.
struct Value::Record {
    // Below this many members a linear search is used and `places` stays empty.
    static constexpr int INDEXED_FROM = 24;

    int placeOf(std::string_view key) const
    {
        // The index is either empty or complete, so a key missing from a filled index is missing
        // from the record.
        if (!places.empty()) {
            const auto found = places.find(key);
            return found != places.end() ? found->second : -1;
        }
        for (int place = 0; place < countOf(members); ++place) {
            if (members[place].first == key)
                return place;
        }
        return -1;
    }

    void completeIndex()
    {
        if (countOf(members) < INDEXED_FROM)
            return;
        // Members are only added at the end, so the size of the index tells where to go on. The
        // 24th member brings in all 24, and each later one just itself. This relies on keys being
        // unique, which `set` ensures.
        for (int place = countOf(places); place < countOf(members); ++place)
            places.emplace(members[place].first, place);
    }

    std::vector<Member> members;
    std::map<std::string, int, std::less<>> places;
};

template <class Contents>
Contents* Value::contents(Kind kind) const
{
    // The kind is the only guard of this cast, so whatever sets a kind must store the matching
    // type. The pointer is mutable even though the method is const; the mutators build on that.
    return _kind == kind ? static_cast<Contents*>(_contents.get()) : nullptr;
}

Value::Value() = default;
// A null pointer gives the value of no kind, not an empty text.
Value::Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : _kind(Kind::TEXT), _contents(std::make_shared<std::string>(std::move(text))) {}
// An empty element gets kind NONE, which makes the stored Xml unreachable through `contents`.
Value::Value(const Xml& element)
    : _kind(element ? Kind::ELEMENT : Kind::NONE)
    , _contents(std::make_shared<Xml>(element))
{
}
Value::Value(Kind kind, double number) : _kind(kind), _number(number) {}
Value::Value(const Value& other) = default;
Value::~Value() = default;

Value::Value(Value&& other) noexcept
    : _kind(std::exchange(other._kind, Kind::NONE))
    , _number(other._number)
    , _contents(std::move(other._contents))
{
}

Value& Value::operator=(const Value& other)
{
    // The copy is finished before anything is given up, which covers assignment to itself and from
    // an item within its own contents.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept
{
    // The other value may live inside the contents that are given up here.
    Value taken(std::move(other));
    _kind = taken._kind;
    _number = taken._number;
    // The old contents leave with `taken` at the end of the function, when all fields are already
    // set.
    _contents.swap(taken._contents);
    return *this;
}

Value Value::list()
{
    return listOf(List());
}

Value Value::list(std::initializer_list<Value> items)
{
    return listOf(List(items));
}

Value Value::listOf(std::vector<Value> items)
{
    Value value(Kind::LIST, 0);
    value._contents = std::make_shared<List>(std::move(items));
    return value;
}

Value Value::listOf(const std::vector<std::string>& texts)
{
    return listOf(List(texts.begin(), texts.end()));
}

Value Value::record(std::initializer_list<Member> members)
{
    Value value(Kind::RECORD, 0);
    value._contents = std::make_shared<Record>();
    // Going through `set` means that a repeated key keeps its first place and takes the last
    // value.
    for (const auto& [key, member] : members)
        value.set(key, member);
    return value;
}

Value Value::ofObject(Ref<Object> object)
{
    Value value(object ? Kind::OBJECT : Kind::NONE, 0);
    value._contents = std::make_shared<Ref<Object>>(std::move(object));
    return value;
}

bool Value::flag() const
{
    // Zero and not-a-number count as false. A text is true unless it is empty, so "0" and "false"
    // are true, and so is an empty list.
    if (isFlag() || isNumber())
        return _number != 0 && !std::isnan(_number);
    if (const auto* text = contents<std::string>(Kind::TEXT))
        return !text->empty();
    return !isNone();
}

double Value::number() const
{
    if (const auto* text = contents<std::string>(Kind::TEXT)) {
        const double number = toNumber(*text);
        // A text has to be a number as a whole: "12" gives 12, but "12px" gives 0.
        return std::isnan(number) ? 0 : number;
    }
    return isFlag() || isNumber() ? _number : 0;
}

int Value::integer() const
{
    return toInt32(number());
}

std::string Value::text() const
{
    if (const auto* text = contents<std::string>(Kind::TEXT))
        return *text;
    if (isNumber())
        return numberText(_number);
    if (isFlag())
        return flag() ? "true" : "false";
    return element().content();
}

Xml Value::element() const
{
    const auto* element = contents<Xml>(Kind::ELEMENT);
    return element ? *element : Xml();
}

Ref<Object> Value::anyObject() const
{
    const auto* object = contents<Ref<Object>>(Kind::OBJECT);
    return object ? *object : nullptr;
}

int Value::size() const
{
    if (const auto* record = contents<Record>(Kind::RECORD))
        return countOf(record->members);
    // For anything but a list both ends are null and the size is 0, also for a text.
    return static_cast<int>(end() - begin());
}

Value Value::operator[](int index) const
{
    const auto* items = contents<List>(Kind::LIST);
    // The item is returned as a Value that shares its contents: calling `set` on a nested record
    // changes the stored one, while assigning to the result does not.
    return items && hasIndex(*items, index) ? (*items)[index] : Value();
}

Value Value::operator[](std::string_view key) const
{
    const auto* record = contents<Record>(Kind::RECORD);
    const int place = record ? record->placeOf(key) : -1;
    return place >= 0 ? record->members[place].second : Value();
}

bool Value::has(std::string_view key) const
{
    const auto* record = contents<Record>(Kind::RECORD);
    return record && record->placeOf(key) >= 0;
}

int Value::indexOf(const Value& item) const
{
    // Compares with operator==, so not-a-number is never found.
    const Value* found = std::find(begin(), end(), item);
    return found != end() ? static_cast<int>(found - begin()) : -1;
}

const Value* Value::begin() const
{
    const auto* items = contents<List>(Kind::LIST);
    // Null at both ends makes a loop over another kind run zero times. For a list these are
    // pointers into its storage, which inserting, removing or resizing can invalidate.
    return items ? items->data() : nullptr;
}

const Value* Value::end() const
{
    const auto* items = contents<List>(Kind::LIST);
    return items ? items->data() + items->size() : nullptr;
}

std::vector<Value> Value::items() const
{
    return {begin(), end()};
}

std::vector<Value::Member> Value::members() const
{
    const auto* record = contents<Record>(Kind::RECORD);
    return record ? record->members : std::vector<Member>();
}

const Value& Value::set(std::string_view key, Value value) const
{
    auto* record = contents<Record>(Kind::RECORD);
    if (!record)
        return *this;

    if (const int place = record->placeOf(key); place >= 0) {
        record->members[place].second = std::move(value);
    } else {
        // The member must be in place before completeIndex runs, as that reads the new keys from
        // `members`.
        record->members.emplace_back(key, std::move(value));
        record->completeIndex();
    }
    return *this;
}

const Value& Value::remove(std::string_view key) const
{
    if (auto* record = contents<Record>(Kind::RECORD); has(key)) {
        record->members.erase(record->members.begin() + record->placeOf(key));
        // Erasing moves later members down by one, so the stored places are wrong and the index is
        // rebuilt. Going from 24 to 23 members leaves it empty, and the linear search takes over.
        record->places.clear();
        record->completeIndex();
    }
    return *this;
}

const Value& Value::set(int index, Value value) const
{
    if (auto* items = contents<List>(Kind::LIST); items && hasIndex(*items, index))
        (*items)[index] = std::move(value);
    return *this;
}

const Value& Value::append(Value item) const
{
    // For a record size() counts members, but `insert` accepts only lists, so nothing is added.
    return insert(size(), std::move(item));
}

const Value& Value::insert(int index, Value item) const
{
    // An index equal to the size is allowed and adds at the end.
    if (auto* items = contents<List>(Kind::LIST); items && index >= 0 && index <= countOf(*items))
        items->insert(items->begin() + index, std::move(item));
    return *this;
}

const Value& Value::remove(int index) const
{
    if (auto* items = contents<List>(Kind::LIST); items && hasIndex(*items, index))
        items->erase(items->begin() + index);
    return *this;
}

const Value& Value::resize(int size) const
{
    if (auto* items = contents<List>(Kind::LIST); items && size >= 0)
        items->resize(size);
    return *this;
}

Value Value::copy() const
{
    // Only the outer list or record is new; its items still share their contents. Texts, elements
    // and objects stay shared altogether.
    Value twin = isList() ? listOf(items()) : *this;
    if (const auto* record = contents<Record>(Kind::RECORD))
        twin._contents = std::make_shared<Record>(*record);
    return twin;
}

Value Value::deepCopy() const
{
    // Copying first gives the twin its own storage, so that the loops replace its items and leave
    // the original alone. Elements and objects inside stay shared.
    Value twin = copy();
    if (auto* items = twin.contents<List>(Kind::LIST)) {
        for (Value& item : *items)
            item = item.deepCopy();
    } else if (auto* record = twin.contents<Record>(Kind::RECORD)) {
        for (Member& member : record->members)
            member.second = member.second.deepCopy();
    }
    return twin;
}

bool Value::operator==(const Value& other) const
{
    // Nothing is converted: the number 1 equals neither the text "1" nor the flag true.
    if (_kind != other._kind)
        return false;

    switch (_kind) {
    case Kind::NONE:
        return true;
    case Kind::FLAG:
    case Kind::NUMBER:
        return _number == other._number;
    case Kind::TEXT:
        return *contents<std::string>(_kind) == *other.contents<std::string>(_kind);
    case Kind::LIST:
        return std::equal(begin(), end(), other.begin(), other.end());
    case Kind::RECORD:
        // The order of members does not matter. Since keys are unique, equal sizes and every key
        // of one found in the other are enough.
        return size() == other.size() && std::ranges::all_of(contents<Record>(_kind)->members, [&](const Member& each) {
                   return other.has(each.first) && other[each.first] == each.second;
               });
    case Kind::ELEMENT:
        return element() == other.element();
    case Kind::OBJECT:
        // Objects are equal when they are the same object, since the references compare as
        // pointers.
        return anyObject() == other.anyObject();
    }
    return false;
}

}  // namespace base
