/*
 * Shows a number as a row of partly filled stars and lets a finger set it. Every change goes
 * through `value`, which limits the number and shares it out over the stars. A press remembers the
 * old value, moves turn the finger's x into half stars, and a cancel restores what was remembered.
 */
#include "extendedZorness/controls/UIStarRating.h"

#include "base/Number.h"
#include "platform/input/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

enum ColourEntry { FRONT, BACK };

/// Steps of a value across the control's width: half stars.
constexpr double STEPS = 2 * UIStarRating::STARS;

}  // namespace

void UIStarRating::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    _size = xml.isTrue("alt") ? COMPACT_SIZE : SIZE;
    const Colours& colours = attributes.backgroundColours();
    const Rgb front = elementOr(colours, FRONT, Star::FRONT_COLOUR);
    const Rgb back = elementOr(colours, BACK, Star::BACK_COLOUR);
    for (int i = 0; i < STARS; ++i)
        _stars.push_back(make<Star>(this, i * (_size + Star::GAP), 0, _size, front, back));
    // Comes after the stars are made, because `value` writes to all of them.
    if (xml.has("value"))
        value(xml.number("value"));
    addEventListener(PointerEvent::DOWN, this, &UIStarRating::mouseDown);
}

void UIStarRating::value(double value)
{
    // NaN and both infinities become 0, so positive infinity does not give five stars.
    _value = std::isfinite(value) ? std::clamp(value, 0.0, static_cast<double>(STARS)) : 0;
    const double whole = std::floor(_value);
    // For 3.5 the first three stars get 1, the fourth 0.5 and the last 0.
    for (int i = 0; i < STARS; ++i)
        _stars[i]->amount(i < whole ? 1 : i == whole ? _value - whole : 0);
}

double UIStarRating::valueAt(double x) const
{
    const double width = STARS * (_size + Star::GAP);
    // At 0.33 of the width, 3.3 steps round to 3, which is 1.5 stars. Positions outside the
    // control give values out of range, which `value` clamps.
    return roundHalfUp(STEPS * x / width) / 2;
}

void UIStarRating::mouseDown()
{
    _pressValue = _value;
    _press.arm({this, &UIStarRating::mouseUp}, {this, &UIStarRating::mouseMove});
}

void UIStarRating::mouseMove()
{
    value(valueAt(mouseX()));
}

void UIStarRating::mouseUp()
{
    // Sets the value for a tap that never moved.
    mouseMove();
    dispatchEvent(Event::CHANGE);
}

void UIStarRating::touchCancel()
{
    if (!_press.armed())
        return;
    _press.cancel();
    value(_pressValue);
}

void UIStarRating::destructor()
{
    ZorSprite::destructor();
    removeEventListener(PointerEvent::DOWN, this, &UIStarRating::mouseDown);
    _press.cancel();
}

}  // namespace extendedZorness
