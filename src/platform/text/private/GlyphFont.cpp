/*
 * Keeps one font object for each family, style name, weight and slant in a class-wide map, and in
 * each the sizes asked for so far.
 */
#include "platform/text/private/GlyphFont.h"

#include <tuple>

namespace platform {

namespace {

constexpr std::size_t MAX_SIZES = 48;

struct Fonts {
    std::map<std::tuple<QString, QString, int, QFont::Style>, GlyphFont> byName;
};

}  // namespace

GlyphFont& GlyphFont::of(const QRawFont& shapingFont)
{
    const std::tuple name(shapingFont.familyName(), shapingFont.styleName(), shapingFont.weight(), shapingFont.style());
    // Entries of a std::map never move, so the reference outlasts later insertions.
    return classWide<Fonts>().byName.try_emplace(name, shapingFont).first->second;
}

QRawFont GlyphFont::atSize(double pixels)
{
    if (const auto known = _sizes.find(pixels); known != _sizes.end())
        return known->second;
    // Fonts are handed out by value, so those in use survive this.
    if (_sizes.size() >= MAX_SIZES)
        _sizes.clear();
    QRawFont font = _shapingFont;
    font.setPixelSize(pixels);
    return _sizes[pixels] = font;
}

}  // namespace platform
