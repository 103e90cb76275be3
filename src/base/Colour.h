#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace base {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

/// Channel arithmetic, and the colour syntax of layouts and replies.
class Colour {
public:
    static constexpr Rgb BLACK = 0x000000;
    static constexpr Rgb WHITE = 0xFFFFFF;

    /// What a text that names no colour gives.
    static constexpr Rgb FALLBACK = 0x9999AA;

    static constexpr int red(Rgb colour) { return static_cast<int>(colour >> 16 & 0xFF); }
    static constexpr int green(Rgb colour) { return static_cast<int>(colour >> 8 & 0xFF); }
    static constexpr int blue(Rgb colour) { return static_cast<int>(colour & 0xFF); }

    /// The colour of these channels, each clamped to 0..255.
    static Rgb fromChannels(int red, int green, int blue);

    static int limit(int n, int hi, int lo);

    /// Both add the signed amount to each channel; they differ only in their default.
    static Rgb darken(Rgb colour, int amount = -64);
    static Rgb lighten(Rgb colour, int amount = 16);

    /// The brightness, from 0 to 1.
    static double power(Rgb colour);

    /// Reads "#RRGGBB", "0xRRGGBB" or a decimal number, ignoring blanks.
    static Rgb parse(std::string_view text);
    static std::vector<Rgb> parseList(std::string_view commaSeparated);

    /// "#RRGGBB", in capitals.
    static std::string text(Rgb colour);
};

}  // namespace base
