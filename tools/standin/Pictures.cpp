/*
 * Draws small badges and portraits from a seed and encodes them as PNG, with zlib for the packing.
 * Each picture stacks shapes on one canvas that starts transparent, later ones over earlier ones.
 * A shape is a distance function, which serves both as the inside test and for the soft edge. The
 * canvas keeps its rows in the layout PNG expects, so encoding only compresses and wraps them.
 */
#include "standin/Pictures.h"

#include "standin/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <zlib.h>

namespace standin {
namespace {

constexpr uint32_t SIDE = 96;

struct Colour {
    double red, green, blue;
};

constexpr Colour WHITE{1, 1, 1};

/// The distance from a shape's edge, negative inside. The picture spans -1 to 1 both ways.
using Shape = double (*)(double x, double y);

class Canvas {
public:
    void fill(Shape shape, Colour colour)
    {
        constexpr double PIXEL = 2.0 / SIDE;
        char* pixel = _rows.data();
        for (uint32_t row = 0; row < SIDE; ++row) {
            ++pixel;
            for (uint32_t column = 0; column < SIDE; ++column, pixel += CHANNELS) {
                const double distance = shape((column + 0.5) * PIXEL - 1, (row + 0.5) * PIXEL - 1);
                // Cover falls from 1 to 0 across one pixel around the edge: a distance of 0 gives
                // 0.5, a quarter pixel outside gives 0.25. The test keeps cover above 0, which
                // blend needs for its division.
                if (distance < PIXEL / 2)
                    blend(pixel, colour, std::min(1.0, 0.5 - distance / PIXEL));
            }
        }
    }

    std::string png() const
    {
        uLongf size = compressBound(_rows.size());
        std::string packed(size, '\0');
        // compress reads size as the room available and sets it to the bytes used.
        compress(reinterpret_cast<Bytef*>(packed.data()), &size, bytes(_rows), _rows.size());
        packed.resize(size);

        // Built from a list, because a string literal would end at its first zero.
        const std::string eightBitRgba{8, 6, 0, 0, 0};
        return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(SIDE) + bigEndian(SIDE) + eightBitRgba) +
               chunk("IDAT", packed) + chunk("IEND", "");
    }

private:
    static constexpr size_t CHANNELS = 4;

    static void blend(char* pixel, Colour colour, double cover)
    {
        const auto read = [&](int channel) { return static_cast<unsigned char>(pixel[channel]) / 255.0; };
        const double beneath = read(3) * (1 - cover);
        const double opacity = cover + beneath;
        const auto mix = [&](int channel, double value) { return (value * cover + read(channel) * beneath) / opacity; };
        // The list is complete before the first byte is written, so all four values come from the
        // old pixel.
        for (const double value : {mix(0, colour.red), mix(1, colour.green), mix(2, colour.blue), opacity})
            *pixel++ = static_cast<char>(std::lround(value * 255));
    }

    static const Bytef* bytes(const std::string& text) { return reinterpret_cast<const Bytef*>(text.data()); }

    static std::string bigEndian(size_t value)
    {
        return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                static_cast<char>(value)};
    }

    static std::string chunk(const std::string& type, const std::string& data)
    {
        const std::string content = type + data;
        // The length counts the data alone, while the checksum covers the type too.
        return bigEndian(data.size()) + content + bigEndian(crc32_z(0, bytes(content), content.size()));
    }

    /// Each row begins with its filter type, 0.
    std::string _rows = std::string(SIDE * (1 + SIDE * CHANNELS), '\0');
};

Colour hue(const std::string& seed, double lightness, double strength)
{
    // The channels are cosines a third of a turn apart. Lightness 0.38 with strength 0.3 keeps
    // them within 0.08 and 0.68; callers must keep that range inside 0 to 1, since blend does not
    // clamp.
    const auto wave = [&](double shift) {
        return lightness + strength * std::cos(2 * std::numbers::pi * (chance(seed + "hue") + shift / 3));
    };
    return {wave(0), wave(1), wave(2)};
}

// Here max intersects two shapes, and a negated distance cuts one out, as in the crescent. Factors
// such as 0.7, about one over the square root of two, bring slanted edges back to true distances,
// so that they are softened over one pixel too.
constexpr std::array<Shape, 6> EMBLEMS{
    [](double x, double y) { return (std::abs(x) + std::abs(y) - 0.55) * 0.7; },
    [](double x, double y) { return std::abs(std::hypot(x, y) - 0.36) - 0.11; },
    [](double x, double y) { return std::max(std::abs(x) * 0.87 - y * 0.5 - 0.28, y - 0.28); },
    [](double x, double y) { return std::max(std::hypot(x, y) - 0.5, 0.42 - std::hypot(x - 0.24, y + 0.1)); },
    [](double x, double y) { return std::max(std::abs(y + 0.2 - std::abs(x)) * 0.7 - 0.13, std::abs(x) - 0.42); },
    [](double x, double y) {
        return std::max(std::abs(std::abs(x) - std::abs(y)) * 0.7 - 0.1, std::hypot(x, y) - 0.55);
    },
};

constexpr std::array<Colour, 4> SKINS{{{0.95, 0.8, 0.68}, {0.84, 0.64, 0.48}, {0.64, 0.44, 0.3}, {0.42, 0.28, 0.2}}};

}  // namespace

std::string logoPicture(const std::string& seed)
{
    Canvas canvas;
    canvas.fill([](double x, double y) { return std::hypot(x, y) - 0.96; }, hue(seed, 0.38, 0.3));
    canvas.fill([](double x, double y) { return std::abs(std::hypot(x, y) - 0.8) - 0.03; }, WHITE);
    canvas.fill(EMBLEMS.at(choice(seed + "emblem", EMBLEMS.size())), WHITE);
    return canvas.png();
}

std::string portraitPicture(const std::string& seed)
{
    const Colour kit = hue(seed, 0.35, 0.25);
    Canvas canvas;
    canvas.fill([](double, double) { return -1.0; }, hue(seed, 0.9, 0.05));
    // y grows downwards, so this circle is centred below the picture and shows only its top, from
    // 0.32 on. The head covers part of it, and the cap must come last to lie over the head.
    canvas.fill([](double x, double y) { return std::hypot(x, y - 1.2) - 0.88; }, kit);
    canvas.fill([](double x, double y) { return std::hypot(x * 1.12, y + 0.12) - 0.48; },
                SKINS.at(choice(seed + "skin", SKINS.size())));
    canvas.fill([](double x, double y) { return std::max(std::hypot(x, y + 0.24) - 0.47, y + 0.28); }, kit);
    return canvas.png();
}

}  // namespace standin
