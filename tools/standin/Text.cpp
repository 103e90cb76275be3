#include "standin/Text.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace standin {
namespace {

/// Takes the first character off a UTF-8 text.
char32_t takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::min<size_t>(text.size(), lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
    char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
    for (const char next : text.substr(1, length - 1))
        code = code << 6 | (static_cast<unsigned char>(next) & 0x3FU);
    text.remove_prefix(length);
    return code;
}

}  // namespace

std::string decimal(double value, int decimals)
{
    std::ostringstream stream;
    stream << std::fixed << std::setprecision(decimals) << value;
    std::string text = stream.str();
    if (decimals > 0)
        text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator)
{
    std::string result;
    for (const auto& text : texts)
        result.append(&text == texts.data() ? "" : separator).append(text);
    return result;
}

std::string escapedForMarkup(std::string_view text)
{
    std::string result;
    for (const char letter : text)
        result += letter == '&' ? "&amp;" : letter == '<' ? "&lt;" : letter == '>' ? "&gt;" : std::string(1, letter);
    return result;
}

std::string percentEncoded(std::string_view text)
{
    std::ostringstream stream;
    stream << std::hex << std::uppercase << std::setfill('0');
    while (!text.empty()) {
        const uint32_t code = takeCharacter(text);
        if (code > 0xFFFF)
            stream << "%u" << 0xD7C0 + (code >> 10) << "%u" << 0xDC00 + (code & 0x3FF);
        else if (code > 0x7F)
            stream << "%u" << std::setw(4) << code;
        else if (std::isalnum(static_cast<int>(code)) != 0)
            stream << static_cast<char>(code);
        else
            stream << '%' << std::setw(2) << code;
    }
    return stream.str();
}

std::string formatted(Time time, const char* format)
{
    const time_t seconds = time.time_since_epoch().count();
    tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 64> text{};
    return {text.data(), strftime(text.data(), text.size(), format, &parts)};  // put_time does not know "%-d".
}

Time parsedDay(const std::string& text, Time fallback)
{
    tm parts{};
    std::istringstream stream(text);
    stream >> std::get_time(&parts, "%Y-%m-%d");
    return stream && !text.empty() ? Time(std::chrono::seconds(timegm(&parts))) : fallback;
}

long long millisecondsOf(Time time)
{
    return std::chrono::milliseconds(time.time_since_epoch()).count();
}

double chance(std::string_view seed)
{
    // FNV-1a with an extra shift, so that seeds that differ in their last letter end up far apart.
    constexpr uint64_t PRIME = 0x100000001B3;
    constexpr uint64_t STEPS = 1'000'003;
    uint64_t hash = 0xCBF29CE484222325;
    for (const char letter : seed) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * PRIME;
        hash ^= hash >> 29;
    }
    return static_cast<double>(hash * PRIME % STEPS) / STEPS;
}

size_t choice(std::string_view seed, size_t count)
{
    return static_cast<size_t>(chance(seed) * static_cast<double>(count));
}

}  // namespace standin
