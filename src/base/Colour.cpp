/*
 * Packs, shifts and parses colours. Channel sums pass through fromChannels, which clamps them, so
 * callers may go beyond the range.
 */
#include "base/Colour.h"

#include "base/Number.h"
#include "base/Text.h"

#include <fmt/core.h>

namespace base {

namespace {

constexpr int CHANNEL_MAXIMUM = 255;

}  // namespace

Rgb Colour::fromChannels(int red, int green, int blue)
{
    const auto channel = [](int value) { return static_cast<Rgb>(limit(value, CHANNEL_MAXIMUM, 0)); };
    // Without the clamp, a blue of 300 (0x12C) would spill into the green bits.
    return channel(red) << 16 | channel(green) << 8 | channel(blue);
}

int Colour::limit(int n, int hi, int lo)
{
    return n > hi ? hi : std::max(n, lo);
}

Rgb Colour::darken(Rgb colour, int amount)
{
    // Limiting the step keeps the sums far from integer overflow. With -64, 0x9999AA becomes
    // 0x59596A.
    const int step = limit(amount, CHANNEL_MAXIMUM, -CHANNEL_MAXIMUM);
    return fromChannels(red(colour) + step, green(colour) + step, blue(colour) + step);
}

Rgb Colour::lighten(Rgb colour, int amount)
{
    return darken(colour, amount);
}

double Colour::power(Rgb colour)
{
    return (red(colour) + green(colour) + blue(colour)) / (3.0 * CHANNEL_MAXIMUM);
}

Rgb Colour::parse(std::string_view text)
{
    const std::string compact = replaceAll(text, " ", "");
    if (compact.starts_with('#'))
        return toUint32(leadingInteger(compact.substr(1, 6), 16));
    // A text that starts with neither # nor a digit, such as a colour name, a negative number or
    // nothing, gives FALLBACK.
    if (!compact.empty() && isDigit(compact.front()))
        return toUint32(leadingInteger(compact));
    return FALLBACK;
}

std::vector<Rgb> Colour::parseList(std::string_view commaSeparated)
{
    std::vector<Rgb> colours;
    // An entry that names no colour still adds FALLBACK, so later colours keep their positions.
    for (const std::string& entry : split(commaSeparated, ","))
        colours.push_back(parse(entry));
    return colours;
}

std::string Colour::text(Rgb colour)
{
    // The mask drops bits above the 24 of the colour, which would print as extra digits.
    return fmt::format("#{:06X}", colour & WHITE);
}

}  // namespace base
