#pragma once

#include "platform/Namespace.h"

#include <QRawFont>

#include <map>

namespace platform {

/// One font file's glyphs, at any size. Each exists once and for good, so glyphs can point to theirs.
class GlyphFont {
public:
    /// Text is shaped at this size alone and then scaled, which makes layout the same at every size and density.
    static constexpr int SHAPING_SIZE = 256;

    static GlyphFont& of(const QRawFont& shapingFont);

    explicit GlyphFont(const QRawFont& shapingFont) : _shapingFont(shapingFont) {}

    QRawFont atSize(double pixels);

private:
    QRawFont _shapingFont;
    std::map<double, QRawFont> _sizes;
};

}  // namespace platform
