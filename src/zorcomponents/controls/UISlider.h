#pragma once

#include "zorcomponents/core/IFieldUI.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

namespace zorcomponents {

/// A track with a knob, for a value from 0 to 1. It sends `Event::CHANGE` whenever a finger places the knob, and
/// `Event::COMPLETE` when the finger is lifted.
///
/// Its colours are: filled part, knob, track.
class UISlider : public ZorSprite, public IFieldUI {
public:
    void construct(Sprite* screen, double xx, double yy, const Colours& colours = {}, bool alt = false,
                   bool style7 = false);

    /// Writing neither clamps nor sends anything.
    double value() const { return _value; }
    virtual void value(double value);
    void text(std::string_view text);

    virtual void fixwidth(double width);
    double theWidth() const override { return _width; }
    virtual void drawComponent();

    void fill(const Value& value) override { text(fieldText(value)); }

    /// Puts the knob back where the press found it.
    void touchCancel() override;
    void destructor() override;

protected:
    static constexpr double WIDTH = 120;
    static constexpr double RADIUS = 14;
    static constexpr double RADIUS7 = 16;
    static constexpr double ALT_RADIUS = 10;
    static constexpr Rgb KNOB_COLOUR = 0xDDDDDD;
    static constexpr Rgb KNOB_COLOUR7 = 0xFFFFFF;
    static constexpr Rgb HIGHLIGHT_COLOUR = 0x3333CC;
    static constexpr Rgb SLIDER_COLOUR = 0xAAAAAA;
    static constexpr double SLIDER_HEIGHT = 8;
    static constexpr double SLIDER_HEIGHT7 = 3;

    /// How far the touch area reaches beyond each end of the track.
    static constexpr double EXTRA = 30;

    void mouseDown();
    void changePosition(double x);
    void mouseMove();
    void mouseUp();

    /// Makes `_knob` and listens for presses.
    virtual void createKnob();
    void drawIos7Knob();
    void drawKnob();

    Ref<Sprite> _knob;
    Rgb _sliderColour = SLIDER_COLOUR;
    Rgb _highlightColour = HIGHLIGHT_COLOUR;
    Rgb _knobColour = KNOB_COLOUR;
    double _width = WIDTH;
    double _value = 0.5;
    double _radius = RADIUS;
    double _sliderHeight = SLIDER_HEIGHT;

    /// The filled part runs half of this beyond the knob's centre.
    double _curve = 8;
    double _lastPosition = 0;
    bool _style7 = false;

    /// A rounded bar of `_sliderHeight` from the left end, shaded like the track.
    void drawBar(Rgb colour, double length);

private:
    PressTracker _press;
};

}  // namespace zorcomponents
