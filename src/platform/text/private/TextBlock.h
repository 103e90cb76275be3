#pragma once

#include "platform/text/private/GlyphRun.h"
#include "platform/text/private/LineLayout.h"

#include <memory>

namespace platform {

class Canvas;

/// A rich text on its way to pixels: shaped, broken into lines, and gathered into glyph runs line by line. Each stage
/// is worked out when first needed and kept until something that it depends on changes.
class TextBlock {
public:
    explicit TextBlock(TextDirection direction = TextDirection::BY_CONTENT) : _direction(direction) {}

    const RichText& text() const { return _text; }

    /// The text, for a change that is made at once.
    RichText& editText();
    void applyFormat(const TextFormat& format, int begin, int end);

    /// Whether each character shows as an asterisk.
    bool masked() const { return _masked; }
    void masked(bool value);
    const RichText& shownText() const;

    void options(const LineLayout::Options& value);
    const LineLayout& layout() const;

    /// The width with margins, and the height, of the text when no line is wrapped.
    Point unwrappedExtent() const;

    /// Whether the index lies inside a sign of several characters.
    bool splitsSign(int index) const;

    /// Paints one line where it lies when the block's top-left corner is at the origin.
    void paintLine(Canvas& canvas, int lineIndex, Point origin) const;

private:
    const ShapedText& shaped() const;
    std::vector<GlyphRun> gatherRuns(const LineLayout::Line& line) const;

    RichText _text;
    TextDirection _direction;
    bool _masked = false;
    LineLayout::Options _options;

    mutable std::unique_ptr<RichText> _mask;
    mutable ShapedText _shaped;
    mutable LineLayout _layout;
    mutable std::vector<std::vector<GlyphRun>> _lineRuns;
    mutable bool _isShaped = false;
    mutable bool _isLaidOut = false;
};

}  // namespace platform
