#pragma once

#include "extendedZorness/Namespace.h"
#include "platform/time/Timer.h"
#include "zorcomponents/controls/UILabel.h"
#include "zorcomponents/core/PressTracker.h"
#include "zorcomponents/core/ZorSprite.h"

namespace extendedZorness {

/// The tag `switchX`: a rounded slot with a knob that a tap flips or a drag pushes. After the release the knob slides
/// to the nearer end, or the other end after a tap, on a 40 ms timer; the end of every slide sets the state and sends
/// `Event::CHANGE`, which does not bubble. It takes presses 30 px beyond each side.
///
/// Its colours are: on side, off side, labels, off label, knob, outline. Text with a comma names the two sides.
class UISwitchX : public ZorSprite, public IFieldUI {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Writing moves the knob at once and sends nothing.
    bool state() const { return _state; }
    void state(bool value);

    /// "on" or "off"; writing any other text than "on" turns it off.
    std::string text() const { return _state ? "on" : "off"; }
    void text(std::string_view value) { state(value == "on"); }

    void fill(const Value& value) override { text(fieldText(value)); }
    std::string sentText() const override { return text(); }

    /// Where the knob is, from 0 (off) to `onPosition`.
    double knobPosition() const;
    double onPosition() const { return KNOB_SLOT + _extra; }
    bool sliding() const { return _slideTimer->running(); }

    /// Puts the knob back where the press found it, without a slide or an event.
    void touchCancel() override;
    double theWidth() const override { return WIDTH; }
    void destructor() override;

protected:
    static constexpr double WIDTH = 90;
    static constexpr double HEIGHT = 30;
    static constexpr double KNOB_SLOT = 45;
    static constexpr double STEP = 10;
    static constexpr double TAP_THRESHOLD = 10;
    static constexpr double TOUCH_MARGIN = 30;
    static constexpr double CORNER = 8;
    static constexpr double COMPACT_CORNER = 32;
    static constexpr double COMPACT_EXTRA = 8;
    static constexpr double SLIDE_INTERVAL = 40;

    static constexpr Rgb OFF_COLOUR = 0x333333;
    static constexpr Rgb ON_LABEL_COLOUR = 0x333333;
    static constexpr Rgb OFF_LABEL_COLOUR = 0xFFFFFF;
    static constexpr Rgb KNOB_COLOUR = 0xF9F9F9;
    static constexpr Rgb OUTLINE_COLOUR = 0xAAAAAA;

    static inline const TextFormat FORMAT{.face = "Tahoma", .size = 15};

private:
    void readColours(const Attributes& attributes);
    void readTexts(const Xml& xml);
    void drawSlidingPart();
    void drawStrip(Rgb colour, bool on);
    void drawKnob(bool pressed);
    void placeLabels();
    void drawTop();
    void knobTo(double x);

    void mouseDown();
    void mouseMove();
    void mouseUp();
    void slide();
    void finishSlide(bool on);

    Rgb _onColour = 0;
    Rgb _offColour = OFF_COLOUR;
    Rgb _onLabelColour = ON_LABEL_COLOUR;
    Rgb _offLabelColour = OFF_LABEL_COLOUR;
    Rgb _knobColour = KNOB_COLOUR;
    Rgb _outlineColour = OUTLINE_COLOUR;
    std::string _onText = "ON";
    std::string _offText = "OFF";
    double _corner = CORNER;
    double _extra = 0;

    bool _state = false;
    double _pressPosition = 0;
    double _grab = 0;
    double _travel = 0;
    double _step = STEP;

    Ref<Sprite> _slidingLayer;
    Ref<Shape> _clip;
    Ref<Sprite> _slider;
    Ref<Shape> _knob;
    Ref<UILabel> _onLabel;
    Ref<UILabel> _offLabel;
    Ref<Shape> _top;
    Ref<Timer> _slideTimer;
    PressTracker _press;
};

}  // namespace extendedZorness
