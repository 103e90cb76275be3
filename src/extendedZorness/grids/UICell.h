#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/controls/UILabel.h"

#include <optional>
#include <string_view>

namespace extendedZorness {

/// The text cell that every grid is made of.
class UICell : public UILabel {
public:
    static constexpr double LEFT_MARGIN = 4;
    static constexpr Rgb BORDER_COLOUR = 0x666666;

    /// The format of a cell that is made without one.
    static TextFormat FORMAT();

    /// A width of 0 leaves the cell as wide as its text.
    void construct(Sprite* screen, double x, double y, std::string_view text = "", double width = 0,
                   const std::optional<TextFormat>& format = {}, bool multiLine = false, bool wordWrap = false,
                   Rgb borderColour = BORDER_COLOUR, bool border = true);

    /// Unlike a label's, the height no longer follows the text.
    void fixwidth(double value) override;

    /// The background; `Attributes::TRANSPARENT` switches it off.
    void defaultColour(Rgb value);

    /// Gives the text, and all that is written later, this format and nothing of the one before.
    void restyle(const TextFormat& format);

    /// Shows a plain or rich text over this format and nothing of the one before.
    void show(std::string_view text, const TextFormat& format);

    /// Makes the cell as wide as its widest line and as tall as all its lines.
    void fitToText();

    /// The height of the text when it is wrapped at a width. It may leave the cell at that size.
    double wrappedHeight(double width);

    /// The position and the fixed size, at which the text wraps.
    void place(const Rect& box);

    double right() const { return x() + width(); }
    double bottom() const { return y() + height(); }
};

}  // namespace extendedZorness
