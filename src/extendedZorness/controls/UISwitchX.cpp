/*
 * Draws a two-sided strip with a knob on one sliding sprite behind a fixed mask, and moves that
 * sprite to switch. Its x is the only record of the knob's position, so strips, labels and knob
 * travel together. A press notes where the knob was, moves drag it, and the release picks a
 * direction for the timer. The timer steps the knob until `finishSlide` settles the state and
 * sends the event, whereas `state` jumps there directly.
 */
#include "extendedZorness/controls/UISwitchX.h"

#include "base/Number.h"
#include "base/Text.h"
#include "platform/display/Shape.h"
#include "platform/input/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

enum ColourEntry { ON_SIDE, OFF_SIDE, LABELS, OFF_LABEL, KNOB, OUTLINE };

/// The strips reach under the knob's rim, and leave a pixel of the slot free at the top and the bottom.
constexpr double STRIP_OVERLAP = 2;
constexpr double KNOB_WIDTH = 47;
constexpr double STRIP_INSET = 1;
constexpr double GRADIENT_WIDTH = 120;
constexpr double OUTLINE_WIDTH = 2;

constexpr int STRIP_SHADE = -16;
constexpr int STRIP_LIGHT = 64;
constexpr int STRIP_HALF_LIGHT = 32;
constexpr int KNOB_SHADE = -32;
constexpr int KNOB_LIGHT = 32;
constexpr int PRESSED_SHADE = -64;

}  // namespace

void UISwitchX::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    // The corner and the extra travel must be set before anything is drawn, since the mask,
    // strips, knob and labels are measured from them.
    if (xml.isTrue("alt")) {
        _corner = COMPACT_CORNER;
        _extra = COMPACT_EXTRA;
    }
    readColours(attributes);
    readTexts(xml);

    _slidingLayer = addNew<Sprite>();
    _clip = _slidingLayer->addNew<Shape>();
    _clip->graphics().fillRoundRect(Colour::BLACK, {0, 0, WIDTH, HEIGHT}, _corner);
    _slidingLayer->mask(_clip);
    _slider = _slidingLayer->addNew<Sprite>();
    drawSlidingPart();
    drawTop();

    _slideTimer = make<Timer>(SLIDE_INTERVAL);
    _slideTimer->addEventListener(Timer::TICK, this, &UISwitchX::slide);
    state(xml.isTrue("state"));
    addEventListener(PointerEvent::DOWN, this, &UISwitchX::mouseDown);
}

void UISwitchX::readColours(const Attributes& attributes)
{
    const Colours& colours = attributes.backgroundColours();
    _onColour = elementOr(colours, ON_SIDE, attributes.colour());
    _offColour = elementOr(colours, OFF_SIDE, OFF_COLOUR);
    // A third colour paints both labels; a fourth then replaces the one on the off side only.
    if (hasIndex(colours, LABELS))
        _onLabelColour = _offLabelColour = colours[LABELS];
    _offLabelColour = elementOr(colours, OFF_LABEL, _offLabelColour);
    _knobColour = elementOr(colours, KNOB, KNOB_COLOUR);
    _outlineColour = elementOr(colours, OUTLINE, OUTLINE_COLOUR);
}

void UISwitchX::readTexts(const Xml& xml)
{
    const std::string content = xml.text();
    if (!base::contains(content, ","))
        return;
    // "Yes, No" gives "Yes" and "No", and parts after the second are ignored. Without a comma both
    // default texts stay.
    const std::vector<std::string> parts = split(content, ",");
    _onText = trimmed(parts[0]);
    _offText = trimmed(parts[1]);
}

void UISwitchX::drawSlidingPart()
{
    drawStrip(_onColour, true);
    drawStrip(_offColour, false);
    _knob = _slider->addNew<Shape>();
    drawKnob(false);
    _onLabel = make<UILabel>(_slider, 0, 0, _onText,
                             TextFormat{.face = FORMAT.face, .size = FORMAT.size, .colour = _onLabelColour});
    _offLabel = make<UILabel>(_slider, 0, 0, _offText,
                              TextFormat{.face = FORMAT.face, .size = FORMAT.size, .colour = _offLabelColour});
    placeLabels();
}

void UISwitchX::drawStrip(Rgb colour, bool on)
{
    const Rgb shade = Colour::darken(colour, STRIP_SHADE);
    const Rgb light = Colour::lighten(colour, STRIP_LIGHT);
    const Rgb halfLight = Colour::lighten(colour, STRIP_HALF_LIGHT);
    const std::vector<GradientStop> stops =
        on ? std::vector<GradientStop>{{shade, 1, 0}, {light, 1, 64}, {light, 1, 128}, {halfLight, 1, 255}}
           : std::vector<GradientStop>{{shade, 1, 0}, {shade, 1, 64}, {light, 1, 128}, {halfLight, 1, 255}};
    // Plain, the on strip runs from -45 to 2 and the off strip from 43 to 90. With an extra of 8
    // they run from -53 to 10 and from 27 to 90, so the slot stays covered at both ends of the
    // longer travel.
    const double width = KNOB_SLOT + STRIP_OVERLAP + 2 * _extra;
    const double left = on ? -KNOB_SLOT - _extra : KNOB_SLOT - STRIP_OVERLAP - 2 * _extra;
    Graphics& shape = _slider->graphics();
    shape.beginGradientFill({stops, {GRADIENT_WIDTH, HEIGHT, GradientBox::DOWNWARD, 0, 0}});
    shape.drawRect(left, STRIP_INSET, width, HEIGHT - 2 * STRIP_INSET);
    shape.endFill();
}

void UISwitchX::drawKnob(bool pressed)
{
    const double quarter = _corner / 4;
    Graphics& shape = _knob->graphics();
    shape.clear();
    // The outline shape is filled first and the body is laid over it one pixel further in. With a
    // corner of 8 the outline is 45 wide and the body 43.
    shape.fillRoundRect(_outlineColour, {0, 0, KNOB_WIDTH - quarter, HEIGHT}, _corner);
    const Rgb first = pressed ? Colour::darken(_knobColour, PRESSED_SHADE) : _knobColour;
    shape.beginGradientFill({
        {{first, 1, 0},
         {Colour::darken(_knobColour, KNOB_SHADE), 1, 128},
         {Colour::lighten(_knobColour, KNOB_LIGHT), 1, 255}},
        {KNOB_SLOT, HEIGHT, GradientBox::DOWNWARD, 0, 0},
    });
    shape.drawRoundRect(1, 1, KNOB_SLOT - quarter, HEIGHT - 2, _corner);
    shape.endFill();
}

void UISwitchX::placeLabels()
{
    const double y = (HEIGHT - _onLabel->height()) / 2;
    // Positions are relative to the slider. An on label 25 wide sits at -35 and appears at 10 once
    // the knob is at 45.
    _onLabel->moveTo((KNOB_SLOT - _onLabel->width()) / 2 - KNOB_SLOT, y);
    _offLabel->moveTo(KNOB_SLOT + (KNOB_SLOT - _offLabel->width()) / 2 - _extra, y);
}

void UISwitchX::drawTop()
{
    _top = addNew<Shape>();
    Graphics& shape = _top->graphics();
    // An invisible fill from -30 to 120 makes the side margins take presses.
    shape.fillRect(Colour::BLACK, {-TOUCH_MARGIN, 0, WIDTH + 2 * TOUCH_MARGIN, HEIGHT}, 0);
    shape.lineStyle(OUTLINE_WIDTH, _outlineColour);
    shape.drawRoundRect(0, 0, WIDTH, HEIGHT, _corner);
}

double UISwitchX::knobPosition() const
{
    return _slider->x();
}

void UISwitchX::knobTo(double x)
{
    _slider->x(x);
}

void UISwitchX::state(bool value)
{
    _state = value;
    knobTo(value ? onPosition() : 0);
}

void UISwitchX::mouseDown()
{
    _pressPosition = knobPosition();
    // Keeps the finger's distance from the knob, so the knob does not jump to the finger: grabbed
    // at 60 with the knob at 45, a move to 40 puts it at 25.
    _grab = mouseX() - knobPosition();
    _travel = 0;
    drawKnob(true);
    _press.arm({this, &UISwitchX::mouseUp}, {this, &UISwitchX::mouseMove});
}

void UISwitchX::mouseMove()
{
    const double x = std::clamp(mouseX() - _grab, 0.0, onPosition());
    // Adds up the knob's movement after clamping, so pushing against an end counts nothing, while
    // 6 right and 6 left count as 12.
    _travel += std::abs(x - knobPosition());
    knobTo(x);
}

void UISwitchX::mouseUp()
{
    drawKnob(false);
    // Less than 10 of travel is a tap and flips the state. Otherwise the half decides: of 45, a
    // knob at 22 goes off and one at 23 goes on.
    if (_travel < TAP_THRESHOLD)
        _step = _state ? -STEP : STEP;
    else
        _step = knobPosition() < onPosition() / 2 ? -STEP : STEP;

    const double x = mouseX();
    const double y = mouseY();
    // A release outside the slot starts no slide unless the knob was moved.
    if ((x > 0 && x < WIDTH && y > 0 && y < HEIGHT) || _travel > 0)
        _slideTimer->restart();
}

void UISwitchX::slide()
{
    const double x = knobPosition() + _step;
    if (x <= 0)
        finishSlide(false);
    else if (x >= KNOB_SLOT)
        finishSlide(true);
    else
        knobTo(x);
}

void UISwitchX::finishSlide(bool on)
{
    knobTo(on ? onPosition() : 0);
    // The state is set and the timer stopped before the event, so listeners read the new state and
    // `sliding` is already false.
    _state = on;
    _slideTimer->stop();
    dispatchEvent(Event::CHANGE);
}

void UISwitchX::touchCancel()
{
    if (!_press.armed())
        return;
    _press.cancel();
    knobTo(_pressPosition);
    drawKnob(false);
}

void UISwitchX::destructor()
{
    ZorSprite::destructor();
    removeEventListener(PointerEvent::DOWN, this, &UISwitchX::mouseDown);
    // The press and the timer both hold callbacks into this object, so both are ended here.
    _press.cancel();
    _slideTimer->removeEventListener(Timer::TICK, this, &UISwitchX::slide);
    _slideTimer->stop();
}

}  // namespace extendedZorness
