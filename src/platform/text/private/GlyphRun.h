#pragma once

#include "base/Colour.h"
#include "base/Geometry.h"
#include "platform/Namespace.h"

#include <cstdint>
#include <vector>

namespace platform {

class Canvas;
class GlyphFont;

/// Glyphs of one font, size and colour.
struct GlyphRun {
    struct Glyph {
        std::uint32_t index = 0;
        Point position;
    };

    /// Text of ordinary sizes is put together from kept pictures of its glyphs; Qt draws the rest.
    void paint(Canvas& canvas, Point origin) const;

    GlyphFont* font = nullptr;
    double size = 0;
    Rgb colour = Colour::BLACK;
    std::vector<Glyph> glyphs;
};

}  // namespace platform
