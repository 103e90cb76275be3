#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

using Time = std::chrono::sys_seconds;

/// With at most that many decimals, and no zeros at the end of them.
std::string decimal(double value, int decimals = 1);
std::string joined(const std::vector<std::string>& texts, std::string_view separator);
std::string escapedForMarkup(std::string_view text);
/// The service's own percent encoding of UTF-8 text: %XX for ASCII, %uXXXX for each other UTF-16 unit.
std::string percentEncoded(std::string_view text);
/// In the notation of strftime.
std::string formatted(Time time, const char* format);
/// Midnight of a "2026-03-30"; the fallback for any other text.
Time parsedDay(const std::string& text, Time fallback = {});
long long millisecondsOf(Time time);

/// A number in [0, 1) that looks random and depends on the seed alone.
double chance(std::string_view seed);
/// The same, as an index below the count.
size_t choice(std::string_view seed, size_t count);

}  // namespace standin
