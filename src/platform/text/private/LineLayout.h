#pragma once

#include "base/Geometry.h"
#include "base/Number.h"
#include "platform/text/private/ShapedText.h"

namespace platform {

/// The size in which a complete format is set: its own, within what can be drawn.
double drawnSize(const TextFormat& format);

/// Shaped text broken into lines. Positions count from the top-left corner of the text, margins included.
class LineLayout {
public:
    struct Options {
        /// The room between the margins' outer edges, in which lines are aligned; none to take the widest line's.
        std::optional<double> width{};
        bool wrap = false;

        /// Whether a line end that ends the text opens one more line.
        bool openEnded = false;

        bool operator==(const Options&) const = default;
    };

    struct Line {
        /// A line end lies between two lines; the blanks at which a line was wrapped belong to it.
        int begin = 0;
        int end = 0;
        double left = 0;
        double top = 0;
        double width = 0;
        double ascent = 0;
        double descent = 0;
        double rightMargin = 0;
        TextAlign align = TextAlign::LEFT;
        bool wrapped = false;

        double height() const { return ascent + descent; }
        double bottom() const { return top + height(); }
        double baseline() const { return top + ascent; }
    };

    /// Where a character stands, from the left end of its line.
    struct Place {
        double left = 0;
        double width = 0;
        bool rightToLeft = false;
    };

    void layOut(const RichText& text, const ShapedText& shaped, const Options& options);

    /// Whether another width or wrapping would give the very same lines.
    bool holdsFor(const Options& options) const;

    /// Whether a line had to be broken.
    bool wrapped() const { return _wrapped; }

    /// Never empty.
    const std::vector<Line>& lines() const { return _lines; }
    const Place& place(int index) const { return _places[index]; }

    double textWidth() const { return _textWidth; }
    double widthWithMargins() const { return _widthWithMargins; }
    double height() const { return _lines.back().bottom(); }

    /// Whether the glyphs may reach further beyond their lines than small upright letters do.
    bool overhangs() const { return _overhangs; }

    /// The nearest line.
    int lineOfIndex(int index) const;
    int lineAt(double y) const;

    /// None for a line end or an index out of range.
    std::optional<Rect> characterBox(int index) const;

    /// -1 where there is no character.
    int characterAt(Point point) const;

    /// The box, of no width, of a caret before that character.
    Rect caretBox(int index) const;

    /// The caret position on a line that is nearest to x.
    int caretIndexAt(int lineIndex, double x) const;

private:
    class Builder;

    double caretX(const Line& line, int index) const;

    std::vector<Line> _lines;
    std::vector<Place> _places;
    double _textWidth = 0;
    double _widthWithMargins = 0;
    bool _overhangs = false;
    bool _wrapped = false;
    bool _leftAligned = true;
};

}  // namespace platform
