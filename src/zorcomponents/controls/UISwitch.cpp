/*
 * Draws a switch from one number, `_position`, which changes in three ways: writing the state
 * jumps to an end, a press makes the knob follow the finger in small steps, and a release starts a
 * timer that eases it to the end that `_state` names. These moves all go through `drawAt`, which
 * stores the position, so each step starts from where the knob was last shown. `_state` changes at
 * the release, so listeners read the final value while the knob is still moving.
 */
#include "zorcomponents/controls/UISwitch.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

namespace {

/// A press whose knob positions add up to more than this is a drag, and anything less a tap.
constexpr double DRAG_MEASURE = 14;
constexpr double KNOB_TRAVEL = 22;

// A share of 0 gives `from` and 1 gives `to`.
Rgb mix(Rgb from, Rgb to, double share)
{
    const auto channel = [&](int (*of)(Rgb)) { return (1 - share) * of(from) + share * of(to); };
    return Colour::fromChannels(toInt32(channel(Colour::red)), toInt32(channel(Colour::green)),
                                toInt32(roundHalfUp(channel(Colour::blue))));
}

}  // namespace

void UISwitch::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    _onColour = colourAttribute(xml, "onColour", _onColour);
    _offColour = colourAttribute(xml, "offColour", _offColour);
    _outlineColour = colourAttribute(xml, "outlineColour", _outlineColour);
    _sliderColour = colourAttribute(xml, "sliderColour", _sliderColour);
    _timer = make<AnimationTimer>(this, STEPS);
    _timer->addEventListener(AnimationTimer::TICK, this, &UISwitch::animate);
    addEventListener(PointerEvent::DOWN, this, &UISwitch::mouseDown);
    // Comes last because it draws with the colours read above.
    state(xml.isTrue("state"));
}

void UISwitch::state(bool value)
{
    _state = value;
    drawComponent();
}

void UISwitch::drawComponent()
{
    drawAt(_state ? 1 : 0);
}

void UISwitch::mouseDown()
{
    // A second press during a gesture must not reset the sum that tells a drag from a tap.
    if (_press.armed())
        return;
    _deltaPosition = 0;
    _press.arm({this, &UISwitch::mouseUp}, {this, &UISwitch::mouseMove});
}

void UISwitch::mouseMove()
{
    // The middle of the switch, x = 26, gives (26 - 14) / 24 = 0.5. The next line limits the step,
    // so the knob trails a fast finger.
    const double wanted = std::clamp((mouseX() - RADIUS) / (WIDTH - 2 * RADIUS), 0.0, 1.0);
    const double position = std::clamp(wanted, _position - DELTA, _position + DELTA);
    // Positions are added, not distances: ten moves from off to on add up to 5.5, and each further
    // move at the on end adds 1.
    _deltaPosition += position;
    drawAt(position);
}

void UISwitch::mouseUp()
{
    // A drag takes the nearer end and a tap the opposite state. This is set before the timer
    // starts, because `animate` reads it as the target.
    _state = _deltaPosition > DRAG_MEASURE ? _position > 0.5 : !_state;
    _timer->restart();
    dispatchEvent(Event::CHANGE);
}

void UISwitch::touchCancel()
{
    // A form passes a cancel on to all its children, also to those that were not pressed.
    if (!_press.armed())
        return;
    _press.cancel();
    _timer->stop();
    // `_state` changes only at a release, so this puts the knob back at the end it had before the
    // press.
    drawComponent();
}

void UISwitch::animate()
{
    // The count is already 1 at the first tick, so the weight starts at 2 / 8 and reaches 1 at the
    // seventh; the cap holds it there for the eighth. Going from 0 to on, the knob is drawn at
    // 0.25, then at about 0.53.
    const double weight = std::min(1.0, (_timer->currentCount() + 1.0) / STEPS);
    drawAt((1 - weight) * _position + (_state ? weight : 0));
}

void UISwitch::drawAt(double position)
{
    _position = position;
    const Rgb track = mix(_outlineColour, _onColour, position);
    // The face shrinks towards the middle as the knob moves on. At 0 it is 49 by 28 and leaves a
    // rim of 1.5; at 1 it is gone and the track shows in full.
    const double faceWidth = (1 - position) * (WIDTH - 3);
    const double faceHeight = (1 - position) * (HEIGHT - 3);
    graphics().clear();
    graphics().fillRoundRect(track, {0, 0, WIDTH, HEIGHT}, HEIGHT);
    graphics().fillRoundRect(_offColour, {(WIDTH - faceWidth) / 2, (HEIGHT - faceHeight) / 2, faceWidth, faceHeight},
                             HEIGHT - 2);
    drawKnob(track);
}

void UISwitch::drawKnob(Rgb track)
{
    const double outer = RADIUS + 1;
    // The centre runs from 15 to 37, where the shadow's radius of 15 just reaches the right edge
    // at 52.
    const double centre = outer + KNOB_TRAVEL * _position;
    graphics().beginGradientFill(
        {{{Colour::BLACK, 0.1, 0}, {Colour::BLACK, 0.05, 255}}, {outer, outer, GradientBox::DOWNWARD}});
    graphics().drawCircle(centre, outer + 3, outer);
    graphics().endFill();

    graphics().lineStyle(Graphics::HAIRLINE, Colour::darken(track, -32));
    graphics().beginFill(_sliderColour);
    graphics().drawCircle(centre, outer, RADIUS);
    graphics().endFill();
}

void UISwitch::destructor()
{
    removeEventListener(PointerEvent::DOWN, this, &UISwitch::mouseDown);
    _press.cancel();
    _timer->stop();
}

}  // namespace zorcomponents
