#pragma once

#include "platform/text/TextFormat.h"
#include "platform/text/private/GlyphFont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>

#include <array>
#include <optional>
#include <unordered_map>

namespace platform {

/// A family in one weight and slant, loaded on first use and kept for good. Its measures are in ems.
///
/// It remembers the glyphs of Latin characters and the kerning of each pair that it has met, so that most texts are set
/// without the shaping engine.
class Typeface {
public:
    struct Letter {
        std::uint32_t glyph = 0;
        float advance = 0;
    };

    /// The face of a complete format. A name that is neither embedded nor installed gives the sans-serif face.
    static Typeface& of(const TextFormat& format);

    Typeface(const QString& family, bool bold, bool italic);

    const QFont& font() const { return _font; }
    GlyphFont& glyphFont() const { return *_glyphFont; }
    double ascent() const { return _ascent; }
    double descent() const { return _descent; }

    /// Null for a character that needs the shaping engine or another font.
    const Letter* letter(char32_t character);

    /// What the first of two letters gains in advance by standing before the second.
    float kerning(char32_t first, char32_t second);

private:
    static constexpr char32_t LATIN_END = 0x250;

    Typeface(const QString& family, bool bold, bool italic, std::optional<QRawFont> installed);

    float measureKerning(char32_t first, char32_t second);

    QFont _font;
    QFontMetricsF _pairMetrics;
    QRawFont _rawFont;

    /// Its pairs are kerned from its own table rather than by the shaping engine, which would need the font database.
    bool _kernsAlone;
    GlyphFont* _glyphFont;
    double _ascent;
    double _descent;
    std::array<std::optional<Letter>, LATIN_END> _letters;
    std::unordered_map<std::uint32_t, float> _kerning;
};

}  // namespace platform
