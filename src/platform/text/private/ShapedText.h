#pragma once

#include "platform/text/private/RichText.h"

#include <cstdint>
#include <vector>

namespace platform {

class GlyphFont;

enum class TextDirection { BY_CONTENT, LEFT_TO_RIGHT, RIGHT_TO_LEFT };

/// The glyphs of a text and what line breaking must know of each character. Measures are in ems, so only a change of
/// characters or faces calls for shaping again.
struct ShapedText {
    /// Placed from the left end of its character's baseline.
    struct Glyph {
        GlyphFont* font = nullptr;
        std::uint32_t index = 0;
        float x = 0;
        float y = 0;
    };

    struct Character {
        /// On any line, characters stand from left to right in rising order.
        double order = 0;
        float advance = 0;

        /// How far the glyphs of a fallback font reach above and below the baseline.
        float rise = 0;
        float drop = 0;
        int firstGlyph = 0;
        int glyphCount = 0;

        /// It is one sign with the character before, which holds the advance and the glyphs of both.
        bool joined = false;
        bool mayStartLine = false;
        bool rightToLeft = false;
    };

    void shape(const RichText& text, TextDirection direction);

    std::vector<Character> characters;
    std::vector<Glyph> glyphs;

    /// Whether all is Latin, from left to right.
    bool simple = true;
};

}  // namespace platform
