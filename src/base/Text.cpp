/*
 * Handles UTF-8 text by characters while storing it as bytes. takeCharacter is the one decoder:
 * decoding, counting, cutting and percentDecode all go through it, so they agree on what one
 * character is, and a byte that is not UTF-8 counts as one. Searches run on bytes and only their
 * results are turned into character positions. Changes of case decode to char32_t, map and encode
 * again.
 */
#include "base/Text.h"

#include "base/Number.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cwctype>
#include <optional>

namespace base {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool isSurrogate(char32_t character)
{
    return character >= 0xD800 && character <= 0xDFFF;
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

/// Takes one character off the front of a text that is not empty; none, and one byte, when it is not UTF-8.
std::optional<char32_t> takeCharacter(std::string_view& text)
{
    // Indexed by the number of following bytes. It rejects overlong forms: C0 80 would decode to
    // 0, which is below 0x80 and so belongs in one byte.
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0x80, 0x800, 0x10000};

    const auto lead = static_cast<unsigned char>(text.front());
    // The lead byte goes before any check, so loops over this function advance even on bad input.
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Bytes 0x80 to 0xBF only continue a character, and a lead above 0xF4 would pass the last one.
    if (lead < 0xC0 || lead > 0xF4 || text.size() < following)
        return {};

    // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 following
    // bytes. C3 A9 starts as 3 and becomes 3 << 6 | 0x29 = 0xE9.
    char32_t character = lead & (0x3FU >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80)
            return {};
        character = character << 6 | (byte & 0x3F);
    }
    if (character < SMALLEST_OF_LENGTH[following] || character > LAST_CHARACTER || isSurrogate(character))
        return {};
    // The following bytes are dropped only on success; after a failure each of them is read
    // afresh.
    text.remove_prefix(following);
    return character;
}

std::string_view withoutFirst(std::string_view text, int count)
{
    // A negative count takes nothing, and one past the end leaves an empty view.
    for (; count > 0 && !text.empty(); --count)
        takeCharacter(text);
    return text;
}

int characterIndex(std::string_view text, std::size_t byteIndex)
{
    return byteIndex == std::string_view::npos ? -1 : lengthOf(text.substr(0, byteIndex));
}

std::string mapCase(std::string_view text, wint_t (*map)(wint_t, locale_t))
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    // Made once and kept for the life of the process. Without the UTF-8 locale the plain one still
    // maps ASCII letters.
    static const locale_t locale = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);

    std::u32string characters = decodeUtf8(text);
    // One character maps to one character, so the length in characters stays the same.
    for (char32_t& character : characters)
        character = map(character, locale);
    return encodeUtf8(characters);
}

/// Takes `prefix` and that many hexadecimal digits off the front of a text, if they are there.
std::optional<char32_t> takeEscape(std::string_view& text, std::string_view prefix, std::size_t digits)
{
    if (!text.starts_with(prefix) || text.size() < prefix.size() + digits)
        return {};
    const char* first = text.data() + prefix.size();
    std::uint32_t code = 0;
    // from_chars stops at the first character that is no digit, so "%4G" ends early and is refused
    // with the text unmoved.
    if (std::from_chars(first, first + digits, code, 16).ptr != first + digits)
        return {};
    text.remove_prefix(prefix.size() + digits);
    return code;
}

/// Completes a UTF-16 surrogate pair from the escape that follows.
char32_t joinSurrogates(char32_t unit, std::string_view& text)
{
    // Reads ahead on a copy, so that an escape which is not the low half stays in the text to be
    // read on its own.
    std::string_view rest = text;
    const std::optional<char32_t> low = takeEscape(rest, "%u", 4);
    if (!isSurrogate(unit) || unit >= 0xDC00 || !low || !isSurrogate(*low) || *low < 0xDC00)
        return unit;
    text = rest;
    // D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((unit - 0xD800) << 10) + (*low - 0xDC00);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty())
        characters += takeCharacter(text).value_or(REPLACEMENT);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string text;
    text.reserve(characters.size());
    for (char32_t character : characters) {
        if (character < 0x80) {
            text += static_cast<char>(character);
            continue;
        }
        // A lone half from percentDecode also ends up here and becomes U+FFFD.
        if (character > LAST_CHARACTER || isSurrogate(character))
            character = REPLACEMENT;
        const int following = character >= 0x10000 ? 3 : character >= 0x800 ? 2 : 1;
        // The shifted constant leaves C0, E0 or F0 in the low byte, which the cast keeps. For 0xE9
        // this writes C0 | 3 = C3, and the loop adds 80 | 29 = A9.
        text += static_cast<char>(0xFF80U >> following | character >> (6 * following));
        for (int shift = 6 * (following - 1); shift >= 0; shift -= 6)
            text += static_cast<char>(0x80 | (character >> shift & 0x3F));
    }
    return text;
}

std::string encodeUtf8(char32_t character)
{
    return encodeUtf8(std::u32string_view(&character, 1));
}

std::string validUtf8(std::string_view bytes)
{
    return isAscii(bytes) ? std::string(bytes) : encodeUtf8(decodeUtf8(bytes));
}

int lengthOf(std::string_view text)
{
    int length = 0;
    for (; !text.empty(); ++length)
        takeCharacter(text);
    return length;
}

std::string substring(std::string_view text, int start, int length)
{
    const std::string_view tail = withoutFirst(text, start);
    // The size of the piece is the tail less what remains after `length` characters. Each "ñ" is
    // two bytes: for "ñb" and length 1 that is 3 - 1 = 2.
    return std::string(tail.substr(0, tail.size() - withoutFirst(tail, length).size()));
}

int indexOf(std::string_view text, std::string_view part, int from)
{
    // The size difference is the byte offset of character `from`, which is where the byte search
    // has to start.
    return characterIndex(text, text.find(part, text.size() - withoutFirst(text, from).size()));
}

int lastIndexOf(std::string_view text, std::string_view part)
{
    return characterIndex(text, text.rfind(part));
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it yields the whole text as one piece.
    // "a,b," gives "a", "b" and "".
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string text;
    // The first piece is told by its address, since a later piece may hold the same text.
    for (const std::string& piece : pieces)
        text.append(&piece == pieces.data() ? "" : separator).append(piece);
    return text;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement)
{
    return join(split(text, part), replacement);
}

bool isWhiteSpace(char character)
{
    return character == ' ' || (character >= '\t' && character <= '\r');
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back()))
        text.remove_suffix(1);
    // The result is a view into the caller's text and must not outlive it.
    return text;
}

std::string toUpper(std::string_view text)
{
    return mapCase(text, towupper_l);
}

std::string toLower(std::string_view text)
{
    return mapCase(text, towlower_l);
}

bool equalsIgnoringCase(std::string_view one, std::string_view other)
{
    return one == other || toLower(one) == toLower(other);
}

std::string percentEncode(std::string_view text)
{
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";

    std::string encoded;
    // Works on bytes, so "é" becomes "%C3%A9".
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos)
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned>(static_cast<unsigned char>(byte)));
    }
    return encoded;
}

std::string percentDecode(std::string_view text)
{
    // The escapes are first gathered as bytes, because a character may be spread over several of
    // them. A "%" that starts no valid escape is kept as it is.
    std::string bytes;
    while (!text.empty()) {
        if (const auto unit = takeEscape(text, "%u", 4)) {
            bytes += encodeUtf8(joinSurrogates(*unit, text));
        } else if (const auto byte = takeEscape(text, "%", 2)) {
            bytes += static_cast<char>(*byte);
        } else {
            bytes += text.front();
            text.remove_prefix(1);
        }
    }

    std::u32string characters;
    for (std::string_view rest = bytes; !rest.empty();) {
        // Kept before takeCharacter removes the byte. "%C3%A9" is valid UTF-8 and gives "é"; a
        // lone "%E9" is not, so its byte value is used as the character, also "é".
        const auto latin1 = static_cast<unsigned char>(rest.front());
        characters += takeCharacter(rest).value_or(latin1);
    }
    return encodeUtf8(characters);
}

}  // namespace base
