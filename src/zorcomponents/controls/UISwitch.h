#pragma once

#include "zorcomponents/core/AnimationTimer.h"
#include "zorcomponents/core/IFieldUI.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

namespace zorcomponents {

/// The tag `switch`: a tap toggles it and a long drag sets it. Every gesture ends in `Event::CHANGE`.
class UISwitch : public ZorSprite, public IFieldUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Writing moves the knob at once and sends nothing.
    bool state() const { return _state; }
    void state(bool value);

    /// "on" or "off".
    std::string text() const { return _state ? "on" : "off"; }
    void text(std::string_view value) { state(value == "on"); }

    void drawComponent();

    /// A press that becomes a scroll leaves the switch as it was.
    void touchCancel() override;

    void fill(const Value& value) override { text(fieldText(value)); }
    std::string sentText() const override { return text(); }

    void destructor() override;

protected:
    static constexpr Rgb ON_COLOUR = 0x4CD263;
    static constexpr Rgb OFF_COLOUR = 0xFFFFFF;
    static constexpr Rgb OUTLINE_COLOUR = 0xDDDDDD;
    static constexpr double WIDTH = 52;
    static constexpr double HEIGHT = 31;
    static constexpr double RADIUS = 14;
    static constexpr int STEPS = 8;

    /// The furthest that one move takes the knob.
    static constexpr double DELTA = 0.1;

    Rgb _onColour = ON_COLOUR;
    Rgb _offColour = OFF_COLOUR;
    Rgb _outlineColour = OUTLINE_COLOUR;
    Rgb _sliderColour = Colour::WHITE;
    bool _state = false;

    /// Where the knob is drawn, from 0 (off) to 1 (on), and the sum of its positions during this press.
    double _position = 0;
    double _deltaPosition = 0;
    Ref<AnimationTimer> _timer;

private:
    void mouseDown();
    void mouseMove();
    void mouseUp();
    void animate();
    void drawAt(double position);
    void drawKnob(Rgb track);

    PressTracker _press;
};

}  // namespace zorcomponents
