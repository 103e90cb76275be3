#pragma once

#include "zorcomponents/controls/UIInput.h"

namespace zorcomponents {

/// The tag `search`: a bar as wide as its cell, with a window through which the field shows.
///
/// Its colours are: bar, window, icons, unused, focused field.
class UISearch : public UIInput {
public:
    static constexpr double HEIGHT = 40;

    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    void fixwidth(double value) override;
    void layout(const Attributes& attributes) override;
    void destructor() override;

protected:
    static constexpr double GAP = 10;
    static constexpr double WINDOW_HEIGHT = 25;
    static constexpr Rgb ICON_COLOUR = 0x999999;
    static constexpr double RADIUS = 9;
    static constexpr double LINE = 6;
    static constexpr double RIGHT_GAP = 45;
    static constexpr double CURVE7 = 10;

    void drawOutline(bool pressed = false) override;
    virtual void makeClearButton();

    /// Empties and focuses the field, and sends no `TEXT_INPUT`.
    void clearText();
    void drawMagnifier(Point lens);

    /// Drawn above the field.
    Ref<Shape> _over;
    Rgb _iconColour = ICON_COLOUR;
    Ref<Sprite> _clear;

private:
    Rect window() const;
    double windowCorner() const;
    void drawBar(Rgb colour);
};

}  // namespace zorcomponents
