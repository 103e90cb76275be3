#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Positions and lengths in this header count characters, not bytes, and are clamped to the text.

namespace base {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::string encodeUtf8(char32_t character);
std::string validUtf8(std::string_view bytes);

int lengthOf(std::string_view text);
std::string substring(std::string_view text, int start, int length = std::numeric_limits<int>::max());

/// -1 when the part does not occur.
int indexOf(std::string_view text, std::string_view part, int from = 0);
int lastIndexOf(std::string_view text, std::string_view part);
bool contains(std::string_view text, std::string_view part);

/// Always at least one piece: "" gives one empty piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);
std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement);

bool isWhiteSpace(char character);
bool isDigit(char character);
std::string_view trimmed(std::string_view text);

std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);
bool equalsIgnoringCase(std::string_view one, std::string_view other);

/// Makes a text safe as one component of a URL.
std::string percentEncode(std::string_view text);

/// Reads "%XX" and "%uXXXX". A run of "%XX" is taken as UTF-8 where it is that, and else as Latin-1.
std::string percentDecode(std::string_view text);

}  // namespace base
