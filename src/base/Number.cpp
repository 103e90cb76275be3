/*
 * Converts between doubles and text and cuts doubles down to 32 bits. Reading goes in steps: the
 * text is trimmed, takeSign moves the view past a sign, and readDigits or readDecimal returns the
 * number together with the unread rest, by which toNumber tells whether the whole text counted.
 * Writing takes the shortest digits from std::to_chars and lets placePoint choose between plain
 * and exponent form. A failed reading is not-a-number, which survives the multiplication by the
 * sign.
 */
#include "base/Number.h"

#include "base/Text.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

namespace base {

namespace {

constexpr double TWO_TO_THE_32 = 4294967296.0;

/// A number read from the start of a text, and what follows it.
struct Reading {
    double number = NOT_A_NUMBER;
    std::string_view rest;
};

double takeSign(std::string_view& text)
{
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    return sign;
}

bool hasHexPrefix(std::string_view text)
{
    return text.starts_with("0x") || text.starts_with("0X");
}

int digitValue(char character)
{
    if (isDigit(character))
        return character - '0';
    const int letter = character | 0x20;
    // The huge fallback is above any radix, so a character that is neither digit nor letter ends
    // the loop in readDigits.
    return letter >= 'a' && letter <= 'z' ? letter - 'a' + 10 : std::numeric_limits<int>::max();
}

Reading readDigits(std::string_view text, int radix)
{
    double number = 0;
    std::size_t count = 0;
    for (; count < text.size() && digitValue(text[count]) < radix; ++count)
        number = number * radix + digitValue(text[count]);
    return {count > 0 ? number : NOT_A_NUMBER, text.substr(count)};
}

Reading readDecimal(std::string_view text)
{
    constexpr std::string_view INFINITY_TEXT = "Infinity";

    const double sign = takeSign(text);
    if (text.starts_with(INFINITY_TEXT))
        return {sign * INFINITE, text.substr(INFINITY_TEXT.size())};
    // from_chars would itself accept "inf", "nan" or a second minus, so only a digit or a point
    // may get that far.
    if (text.empty() || !(isDigit(text.front()) || text.front() == '.'))
        return {NOT_A_NUMBER, text};

    double number = NOT_A_NUMBER;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    const std::string_view read = text.substr(0, static_cast<std::size_t>(end - text.data()));
    // from_chars leaves `number` untouched when out of range. The sign is already taken, so a
    // minus here belongs to the exponent: "1e-999" gives 0 and "1e999" gives infinity.
    if (problem == std::errc::result_out_of_range)
        number = contains(read, "-") ? 0 : INFINITE;
    return {sign * number, text.substr(read.size())};
}

/// Lays out significant digits whose decimal point stands after `point` of them.
std::string placePoint(std::string digits, int point)
{
    constexpr int LONGEST_WHOLE = 21;
    constexpr int MOST_LEADING_ZEROS = 5;

    const int count = countOf(digits);
    // For the digits 12345, point 3 gives "123.45", 7 gives "1234500", -2 gives "0.0012345" and 22
    // gives "1.2345e+21".
    if (point > LONGEST_WHOLE || point < -MOST_LEADING_ZEROS)
        return fmt::format("{}e{:+}", count > 1 ? digits.insert(1, ".") : digits, point - 1);
    if (point >= count)
        return digits.append(point - count, '0');
    if (point > 0)
        return digits.insert(point, ".");
    return "0." + std::string(-point, '0') + digits;
}

}  // namespace

std::string numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    // Negative zero compares equal too, so it is written without a sign.
    if (number == 0)
        return "0";
    if (number < 0)
        return "-" + numberText(-number);
    if (std::isinf(number))
        return "Infinity";

    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer.data(), end);
    const std::size_t exponent = scientific.find('e');
    // 123.45 arrives as "1.2345e+02": the digits are 12345 and the point stands after 2 + 1 = 3 of
    // them.
    return placePoint(replaceAll(scientific.substr(0, exponent), ".", ""),
                      toInt32(leadingInteger(scientific.substr(exponent + 1))) + 1);
}

std::string fixedText(double number, int decimals)
{
    constexpr int LOOK_AHEAD = 25;

    if (!std::isfinite(number))
        return numberText(number);

    // Formatting rounds an exact half to the even digit; people expect it to go away from zero.
    decimals = std::max(decimals, 0);
    // 0.125 at two decimals prints as 0.125 and 24 zeros, an exact half, so one step toward 0.25
    // makes it "0.13". Doubling points away from zero for either sign.
    if (fmt::format("{:.{}f}", number, decimals + LOOK_AHEAD).ends_with("5" + std::string(LOOK_AHEAD - 1, '0')))
        number = std::nextafter(number, number * 2);
    return fmt::format("{:.{}f}", number == 0 ? 0.0 : number, decimals);
}

double toNumber(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return 0;
    // The prefix is looked for before any sign, so "-0x10" leaves "x10" unread and is not-a-number
    // here, while leadingInteger gives -16.
    const Reading reading = hasHexPrefix(text) ? readDigits(text.substr(2), 16) : readDecimal(text);
    return reading.rest.empty() ? reading.number : NOT_A_NUMBER;
}

double leadingNumber(std::string_view text)
{
    return readDecimal(trimmed(text)).number;
}

double leadingInteger(std::string_view text, int radix)
{
    text = trimmed(text);
    const double sign = takeSign(text);
    if ((radix == 0 || radix == 16) && hasHexPrefix(text))
        return sign * readDigits(text.substr(2), 16).number;
    return sign * readDigits(text, radix == 0 ? 10 : radix).number;
}

int toInt32(double number)
{
    return static_cast<int>(toUint32(number));
}

std::uint32_t toUint32(double number)
{
    // Going through 64 signed bits cuts toward zero and keeps negative input defined; the unsigned
    // cast then wraps, so -1 gives 4294967295.
    if (std::abs(number) < TWO_TO_THE_32)
        return static_cast<std::uint32_t>(static_cast<std::int64_t>(number));
    // fmod leaves a remainder below the bound, so the recursion goes one level deep.
    return std::isfinite(number) ? toUint32(std::fmod(number, TWO_TO_THE_32)) : 0;
}

double roundHalfUp(double number)
{
    // Adding 0.5 before the floor would lift 0.49999999999999994 to 1; comparing the fraction does
    // not.
    const double below = std::floor(number);
    return number - below >= 0.5 ? below + 1 : below;
}

}  // namespace base
