/*
 * Writes a remote call as an AMF0 packet and reads the result out of a reply. Writer appends
 * values to a byte string, each as a marker followed by its content; Reader consumes a view of the
 * packet from the front and throws when it cannot go on. encodeCall() encodes the arguments before
 * the packet around them, and decodeResult() turns a thrown Error into an empty result. Both
 * directions limit how deeply values may nest.
 */
#include "zorcomponents/binding/Amf0.h"

#include "base/Error.h"
#include "base/Number.h"
#include "base/Text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace zorcomponents {

namespace {

// The byte in front of each value, which tells how the bytes after it are to be read.
enum Marker : std::uint8_t {
    NUMBER = 0x00,
    BOOLEAN = 0x01,
    STRING = 0x02,
    OBJECT = 0x03,
    NULL_VALUE = 0x05,
    UNDEFINED = 0x06,
    REFERENCE = 0x07,
    ASSOCIATIVE_ARRAY = 0x08,
    OBJECT_END = 0x09,
    STRICT_ARRAY = 0x0A,
    DATE = 0x0B,
    LONG_STRING = 0x0C,
    UNSUPPORTED = 0x0D,
    XML_DOCUMENT = 0x0F,
    TYPED_OBJECT = 0x10,
};

// The call names this as the place for its answer, and findResult() looks for the same name with
// "/onResult" added, so the two constants must change together.
constexpr std::string_view RESPONSE_URI = "/1";
constexpr std::string_view RESULT_TARGET = "/1/onResult";
constexpr int MAXIMUM_DEPTH = 64;

/// The sizes in bytes of the format's big-endian numbers.
constexpr int BYTE = 1;
constexpr int SHORT = 2;
constexpr int LONG = 4;
constexpr int DOUBLE = 8;
constexpr std::size_t SHORT_LIMIT = 0xFFFF;

class Writer {
public:
    const std::string& bytes() const { return _bytes; }

    void number(std::uint64_t value, int size)
    {
        // The highest byte goes first: 258 in two bytes is written as 1, 2.
        for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
            _bytes += static_cast<char>(value >> shift & 0xFF);
    }

    void text(std::string_view value, int lengthSize = SHORT)
    {
        // A two-byte length cannot express more than 65535, so longer text is cut there to keep
        // length and content in step. string() avoids the cut by choosing the long form.
        const auto fitting = lengthSize == SHORT ? value.substr(0, SHORT_LIMIT) : value;
        number(fitting.size(), lengthSize);
        _bytes += fitting;
    }

    void value(const Value& value, int depth = 0)
    {
        // Anything more than 64 levels down is written as null, which bounds the recursion.
        switch (depth > MAXIMUM_DEPTH ? Value::Kind::NONE : value.kind()) {
        case Value::Kind::FLAG:
            number(BOOLEAN, BYTE);
            return number(value.flag(), BYTE);
        case Value::Kind::NUMBER:
            number(NUMBER, BYTE);
            // The bits of the double are sent unchanged, as one eight-byte number.
            return number(std::bit_cast<std::uint64_t>(value.number()), DOUBLE);
        case Value::Kind::TEXT:
            return string(value.text());
        case Value::Kind::ELEMENT:
            number(XML_DOCUMENT, BYTE);
            return text(value.element().markup(), LONG);
        case Value::Kind::LIST:
            return array(value, depth + 1);
        case Value::Kind::RECORD:
            return object(value, depth + 1);
        default:
            return number(NULL_VALUE, BYTE);
        }
    }

private:
    void string(const std::string& value)
    {
        const bool isLong = value.size() > SHORT_LIMIT;
        number(isLong ? LONG_STRING : STRING, BYTE);
        text(value, isLong ? LONG : SHORT);
    }

    void array(const Value& list, int depth)
    {
        number(STRICT_ARRAY, BYTE);
        // The count comes first and no end marker follows, so exactly this many items must be
        // written.
        number(list.size(), LONG);
        for (const Value& item : list)
            value(item, depth);
    }

    void object(const Value& record, int depth)
    {
        number(OBJECT, BYTE);
        for (const auto& [key, member] : record.members()) {
            text(key);
            value(member, depth);
        }
        // An empty key followed by the end marker closes the object: the bytes 0, 0, 9.
        text("");
        number(OBJECT_END, BYTE);
    }

    std::string _bytes;
};

/// An associative array whose keys count up from 0 is a list.
Value listIfDense(const Value& record)
{
    Value list = Value::list();
    for (const auto& [key, item] : record.members()) {
        // Keys "0", "1" become a list of two. With "0", "2" the second key is compared with "1",
        // and the record is returned as it was.
        if (key != std::to_string(list.size()))
            return record;
        list.append(item);
    }
    return list;
}

/// Throws an `Error` at whatever it cannot read.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    std::uint64_t number(int size)
    {
        std::uint64_t result = 0;
        for (const char byte : take(size))
            result = result << 8 | static_cast<unsigned char>(byte);
        return result;
    }

    std::string text(int lengthSize = SHORT) { return validUtf8(take(number(lengthSize))); }

    /// The value of a header or a message, each of which numbers its objects afresh.
    Value body()
    {
        // The four bytes of the body's length are skipped, because the value itself shows where it
        // ends.
        take(LONG);
        _objects.clear();
        return value(0);
    }

private:
    std::string_view take(std::uint64_t size)
    {
        // All reading passes through here, so this one check keeps every length in the packet
        // within the bytes that are left.
        if (size > _rest.size())
            throw Error("The packet ends too soon");
        const auto taken = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return taken;
    }

    double real() { return std::bit_cast<double>(number(DOUBLE)); }

    Value value(int depth)
    {
        switch (const auto marker = number(BYTE)) {
        case NUMBER:
            return real();
        case BOOLEAN:
            return number(BYTE) != 0;
        case STRING:
            return text();
        case LONG_STRING:
        case XML_DOCUMENT:
            return text(LONG);
        case DATE:
            return date();
        case NULL_VALUE:
        case UNDEFINED:
        case UNSUPPORTED:
            return {};
        case REFERENCE:
            // The number is a place in `_objects`, counted in the order in which the containers of
            // this body began.
            return elementOr(_objects, static_cast<int>(number(SHORT)));
        default:
            return container(marker, depth + 1);
        }
    }

    double date()
    {
        const double milliseconds = real();
        // The two bytes of the time zone are passed over; the milliseconds alone are the result.
        take(SHORT);
        return milliseconds;
    }

    Value container(std::uint64_t marker, int depth)
    {
        if (depth > MAXIMUM_DEPTH)
            throw Error("The packet nests too deeply");
        const std::size_t place = _objects.size();
        // The place is taken before the contents are read, so an outer object is numbered ahead of
        // those inside it. Until its contents are complete, a reference to it finds the empty
        // value.
        _objects.emplace_back();
        const Value result = contents(marker, depth);
        // The entry is reached by index, since nested containers may have made the vector
        // reallocate.
        return _objects[place] = result;
    }

    Value contents(std::uint64_t marker, int depth)
    {
        switch (marker) {
        case STRICT_ARRAY:
            return items(depth);
        case ASSOCIATIVE_ARRAY:
            // The stated number of entries is ignored; members() reads up to the end marker.
            take(LONG);
            return listIfDense(members(depth));
        case TYPED_OBJECT:
            // The class name is read to get past it, and the object becomes a plain record.
            text();
            return members(depth);
        case OBJECT:
            return members(depth);
        default:
            throw Error("The packet holds a value of an unknown type");
        }
    }

    Value items(int depth)
    {
        Value list = Value::list();
        // No space is reserved for the count. Each item takes at least one byte, so a count too
        // large for the packet ends in take()'s error.
        for (auto left = number(LONG); left > 0; --left)
            list.append(value(depth));
        return list;
    }

    Value members(int depth)
    {
        Value record = Value::record();
        // An empty key closes the record only when the end marker follows; otherwise it is a
        // member whose name is empty.
        for (std::string key = text(); !key.empty() || !_rest.starts_with(OBJECT_END); key = text())
            record.set(key, value(depth));
        take(BYTE);
        return record;
    }

    std::string_view _rest;
    std::vector<Value> _objects;
};

std::optional<Value> findResult(Reader& reader)
{
    reader.number(SHORT);  // The version.
    for (auto headers = reader.number(SHORT); headers > 0; --headers) {
        reader.text();
        reader.number(BYTE);
        // A header's value is decoded and dropped, as that is how the start of the next part is
        // found.
        reader.body();
    }
    for (auto messages = reader.number(SHORT); messages > 0; --messages) {
        const std::string target = reader.text();
        reader.text();
        const Value result = reader.body();
        // The first message with this target is the answer and the rest stay unread. A reply
        // without one, such as a fault, gives nothing.
        if (target == RESULT_TARGET)
            return result;
    }
    return {};
}

}  // namespace

std::string Amf0::encodeCall(std::string_view method, const Value& arguments)
{
    // The arguments get a writer of their own because the length of the body stands before it in
    // the packet.
    Writer body;
    body.value(arguments);

    Writer packet;
    packet.number(0, SHORT);  // The version.
    packet.number(0, SHORT);  // No headers,
    packet.number(1, SHORT);  // and one message.
    packet.text(method);
    packet.text(RESPONSE_URI);
    packet.text(body.bytes(), LONG);
    return packet.bytes();
}

std::optional<Value> Amf0::decodeResult(std::string_view packet)
{
    try {
        Reader reader(packet);
        return findResult(reader);
    } catch (const Error& error) {
        trace(error.what());
        return {};
    }
}

}  // namespace zorcomponents
