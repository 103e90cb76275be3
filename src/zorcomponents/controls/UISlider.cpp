/*
 * Draws a horizontal slider and turns presses into a value: a press brings the knob to the finger
 * at once, later moves go through `changePosition`, and the release sends the final event. The
 * knob's x and `_value` hold the same state in two forms; `value` derives the knob from the
 * number, and `changePosition` the number from the knob. The filled part is drawn from the knob's
 * x, so the knob has to exist and be placed before `drawComponent` runs.
 */
#include "zorcomponents/controls/UISlider.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"

#include <algorithm>

namespace zorcomponents {

namespace {

enum ColourEntry { FILLED_PART, KNOB, TRACK };

constexpr int SHADE = 64;

/// The box of a downward gradient that is centred on the origin.
GradientBox across(double radius)
{
    return {2 * radius, 2 * radius, GradientBox::DOWNWARD, -radius, -radius};
}

}  // namespace

void UISlider::construct(Sprite* screen, double xx, double yy, const Colours& colours, bool alt, bool style7)
{
    ZorSprite::construct(screen);
    moveTo(xx, yy);
    _style7 = style7;
    // The compact radius wins over the style7 one, while colours, track height and the knob's look
    // still follow style7.
    _radius = alt ? ALT_RADIUS : style7 ? RADIUS7 : RADIUS;
    _highlightColour = elementOr(colours, FILLED_PART, HIGHLIGHT_COLOUR);
    _knobColour = elementOr(colours, KNOB, style7 ? KNOB_COLOUR7 : KNOB_COLOUR);
    _sliderColour = elementOr(colours, TRACK, SLIDER_COLOUR);
    _sliderHeight = style7 ? SLIDER_HEIGHT7 : SLIDER_HEIGHT;
    // The knob is drawn with the radius and colours set above, and `value` below needs it to
    // exist.
    createKnob();
    value(0.5);
    _knob->handPointer(true);
    drawComponent();
}

void UISlider::createKnob()
{
    _knob = addNew<Sprite>();
    if (_style7)
        drawIos7Knob();
    else
        drawKnob();
    _knob->y(_radius);
    // The listener is on the whole slider, so a press beside the knob counts too.
    addEventListener(PointerEvent::DOWN, this, &UISlider::mouseDown);
}

void UISlider::drawIos7Knob()
{
    Graphics& knob = _knob->graphics();
    knob.beginGradientFill({{{Colour::BLACK, 0.1, 0}, {Colour::BLACK, 0.05, 255}}, across(_radius + 1)});
    knob.drawCircle(0, 1, _radius + 1);
    // The darker disc is half a unit larger than the one drawn over it, which leaves a thin rim.
    knob.beginFill(Colour::darken(_knobColour));
    knob.drawCircle(0, -1, _radius);
    knob.beginFill(_knobColour);
    knob.drawCircle(0, -1, _radius - 0.5);
    knob.endFill();
}

void UISlider::drawKnob()
{
    const Rgb dark = Colour::darken(_knobColour);
    Graphics& knob = _knob->graphics();
    knob.beginFill(dark);
    knob.drawCircle(0.3, 0.3, _radius + 1);
    knob.beginGradientFill(Gradient::vertical(Colour::lighten(_knobColour), dark, 2 * _radius, -_radius));
    knob.drawCircle(0, 0, _radius);
    knob.beginGradientFill(
        {{{dark, 1, 0}, {_knobColour, 1, 102}, {Colour::lighten(_knobColour, 32), 1, 255}}, across(_radius)});
    knob.drawCircle(0, 0, _radius - 1);
    knob.endFill();
}

void UISlider::drawComponent()
{
    graphics().clear();
    // A transparent rectangle makes the surroundings of the track touchable: a width of 120 and a
    // radius of 14 give 180 by 28.
    graphics().fillRect(Colour::BLACK, {-EXTRA, 0, _width + 2 * EXTRA, 2 * _radius}, 0);
    drawBar(_sliderColour, _width);
    drawBar(_highlightColour, _knob->x() + _curve / 2);
}

void UISlider::drawBar(Rgb colour, double length)
{
    const double top = _radius - _sliderHeight / 2;
    const Rgb light = Colour::lighten(colour, SHADE);
    graphics().beginGradientFill({
        {{Colour::darken(colour, -SHADE), 1, 0}, {colour, 1, 0}, {light, 1, 128}, {light, 1, 255}},
        {_width, _sliderHeight, GradientBox::DOWNWARD, 0, top},
    });
    graphics().drawRoundRect(0, top, length, _sliderHeight, _sliderHeight);
    graphics().endFill();
}

void UISlider::value(double value)
{
    _value = value;
    // The knob's centre stays a radius away from each end: with width 120 and radius 14, a value
    // of 0.5 gives 14 + 0.5 * 92 = 60.
    _knob->x(_radius + value * (_width - 2 * _radius));
    drawComponent();
}

void UISlider::text(std::string_view text)
{
    value(toNumber(text));
}

void UISlider::fixwidth(double width)
{
    _width = width;
    // The knob's travel depends on the width, so the same value needs a new position.
    value(_value);
}

void UISlider::mouseDown()
{
    // Kept for `touchCancel`, and read before the call to `mouseMove` below moves the knob.
    _lastPosition = _knob->x();
    _press.arm({this, &UISlider::mouseUp}, {this, &UISlider::mouseMove});
    mouseMove();
}

void UISlider::mouseMove()
{
    changePosition(mouseX());
}

void UISlider::mouseUp()
{
    dispatchEvent(Event::COMPLETE);
}

void UISlider::changePosition(double x)
{
    // A track no wider than the knob has no travel; the value is then 0, without a division by
    // zero. With width 120 and radius 14, an x of 83 gives 69 / 92 = 0.75.
    const double travel = std::max(0.0, _width - 2 * _radius);
    _knob->x(std::clamp(x, _radius, _radius + travel));
    _value = travel > 0 ? (_knob->x() - _radius) / travel : 0;
    drawComponent();
    dispatchEvent(Event::CHANGE);
}

void UISlider::touchCancel()
{
    // A form passes a cancel on to all its children, also to those that were not pressed.
    if (!_press.armed())
        return;
    _press.cancel();
    // This sends `CHANGE` again, so listeners that followed the drag also learn that it was
    // undone.
    changePosition(_lastPosition);
}

void UISlider::destructor()
{
    removeEventListener(PointerEvent::DOWN, this, &UISlider::mouseDown);
    _press.cancel();
}

}  // namespace zorcomponents
