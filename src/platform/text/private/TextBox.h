#pragma once

#include "platform/text/private/TextBlock.h"

namespace platform {

/// The box of a field: its size, which may follow the text, its look, and the part of the text that shows in it.
/// Positions are in the field's frame, and lines count from 0.
class TextBox {
public:
    struct Look {
        bool border = false;
        bool background = false;
        Rgb borderColour = Colour::BLACK;
        Rgb backgroundColour = Colour::WHITE;
    };

    TextBox() { updateOptions(); }

    const TextBlock& block() const { return _block; }
    const RichText& text() const { return _block.text(); }
    const LineLayout& layout() const { return _block.layout(); }

    /// The block, for a change that is made at once.
    TextBlock& editBlock();

    double width() const;
    void width(double value);
    double height() const;
    void height(double value);
    Rect bounds() const { return {0, 0, width(), height()}; }

    bool followsText() const { return _followsText; }
    void followsText(bool value);
    bool wraps() const { return _wraps; }
    void wraps(bool value);
    bool editable() const { return _editable; }
    void editable(bool value);

    Look& look() { return _look; }

    int firstLine() const;
    void firstLine(int value);
    int maxFirstLine() const;
    void scrollLeftmost() { _scrollX = 0; }

    /// Scrolls no further than it must for a caret at that index to show.
    void reveal(int index);

    /// Where the text's top-left corner lies.
    Point textOrigin() const;

    void paintFrame(Canvas& canvas) const;
    void paintText(Canvas& canvas) const;

private:
    static constexpr double FIRST_SIZE = 100;

    bool widthFollowsText() const { return _followsText && !_wraps; }
    double innerWidth() const;
    double innerHeight() const;
    void freezeWidth();
    void updateOptions();
    int firstLineShowing(int lastLine) const;
    void paintLines(Canvas& canvas) const;

    TextBlock _block;
    Look _look;
    double _width = FIRST_SIZE;
    double _height = FIRST_SIZE;
    double _scrollX = 0;
    int _firstLine = 0;
    bool _followsText = false;
    bool _wraps = false;
    bool _editable = false;

    /// Whether the size was written since the box last took it from the text.
    bool _widthWritten = false;
    bool _heightWritten = false;
};

}  // namespace platform
