#pragma once

#include "zorcomponents/forms/UIForm.h"

namespace zorcomponents {

class UIBackButton;

/// A pop-up: a form on a rounded panel that reaches beyond its content by the curve, with up to two text buttons along
/// its bottom.
class UIWindow : public UIForm {
public:
    static constexpr double CURVE = 32;

    /// A negative curve stands for `CURVE`.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes = {}, double curve = -1,
                   bool centre = true);

    /// Fill, second fill, line colour, shadow colour.
    void drawBackground(const std::optional<Colours>& colours = {}) override;

    double curve() const { return _curve; }

    /// Whether the engine centres the window again at a relayout.
    bool centred() const { return _centred; }

    /// Empty until the button is given a text. Callers listen for the release on it.
    Ref<UIBackButton> leftButton() const { return _leftButton; }
    Ref<UIBackButton> rightButton() const { return _rightButton; }

    /// An empty text hides the button.
    std::string leftButtonText() const;
    void leftButtonText(std::string_view value);
    std::string rightButtonText() const;
    void rightButtonText(std::string_view value);

    /// Writes the size into the window's element and lays out again.
    virtual void resize(double width, double height);

protected:
    static constexpr double OUTLINE = 2;
    static constexpr Rgb LINE_COLOUR = 0xBABABA;
    static constexpr Rgb FILL_COLOUR = 0x666666;
    static constexpr Rgb FILL_COLOUR7 = 0xF5F5F5;
    static constexpr double SHADOW_OFFSET = 4;
    static constexpr Rgb SHADOW_COLOUR = 0x000000;
    static constexpr double SHADOW_ALPHA = 0.2;
    static constexpr double OVERLAP = 24;
    static constexpr double BUTTON_BAR_HEIGHT = 26;

    double _curve = CURVE;
    bool _centred = false;
    Ref<Shape> _iMask;
    Rgb _colour = FILL_COLOUR;
    Rgb _lineColour = LINE_COLOUR;
    Ref<UIBackButton> _leftButton;
    Ref<UIBackButton> _rightButton;

private:
    Rect panel() const;
    void drawMask();
    void drawBody(const Colours& colours);
    void drawGloss();
    void drawOutline();
    void placeButtons();
    void drawButtonBar();
    void buttonText(Ref<UIBackButton>& button, std::string_view text);
};

}  // namespace zorcomponents
