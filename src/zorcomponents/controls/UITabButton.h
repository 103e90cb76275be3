#pragma once

#include "zorcomponents/controls/UIButton.h"

namespace zorcomponents {

/// A cell of a tab bar: an icon above a small label. A release over it selects it and sends no `CLICKED`.
class UITabButton : public UIButton {
public:
    /// Sent on the bar, so that all its tabs deselect.
    static constexpr std::string_view CLEAR = "clear";

    /// The screen is the tab bar.
    void construct(Sprite* screen, double xx, double yy, std::string_view text, Rgb colour, bool tiny = false,
                   bool style7 = false);

    /// Whether the tab is selected. Writing sends nothing.
    bool state() const { return _state; }
    void state(bool value);

    /// Plain text only.
    using UIButton::text;
    void text(std::string_view value) override;
    void fixwidth(double value) override;

    void image(std::string_view name);
    void imageClass(PictureClass* value);

    /// Shows the icon with one of its pixels to each of the screen's, moved down by the offset.
    void pixelSnapImage(double offset);

    void destructor() override;

protected:
    static constexpr double TAB_HEIGHT = 26;
    static constexpr double ICON_Y = 6;

    void init() override;
    void mouseUp(const Event& event) override;
    double sizeY() const override;
    void drawButton(bool pressed = false) override;

    bool _state = false;
    bool _tiny = false;
    Weak<Sprite> _screen;
    Ref<Sprite> _icon;
    Ref<Bitmap> _iconBitmap;

private:
    void deselect();
    void centreIcon();
};

}  // namespace zorcomponents
