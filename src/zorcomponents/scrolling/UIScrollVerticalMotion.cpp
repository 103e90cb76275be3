/*
 * Turns a finger's travel into scrolling, with a fling or a pull back to the end after release. A
 * press swaps the DOWN listener for an UP listener on the stage and starts the touch timer, whose
 * ticks follow the finger and sample its speed into `_delta`. The release stops that timer, may
 * replace or boost `_delta`, and starts the move timer, whose ticks run either `fling` or `ease`.
 * Both phases move the slider through `glideTo`, and `_endSlider` tells them where to stop.
 */
#include "zorcomponents/scrolling/UIScrollVertical.h"

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

namespace {

/// Whoever else listens for presses on a scroller can still change how the scroller takes them.
constexpr int AFTER_OTHER_LISTENERS = -1;

}  // namespace

void UIScrollVertical::addListeners()
{
    _touchTimer->addEventListener(AnimationTimer::TICK, this, &UIScrollVertical::mouseMove);
    _dragTimer->addEventListener(AnimationTimer::TICK, this, &UIScrollVertical::mouseDrag);
    _moveTimer->addEventListener(AnimationTimer::TICK, this, &UIScrollVertical::movement);
    listenForPresses();
}

void UIScrollVertical::removeListeners()
{
    // `endTouch` listens for presses again, so the removal of `mouseDown` has to come after it. In
    // the other order the scroller would still take presses.
    endTouch();
    removeEventListener(PointerEvent::DOWN, this, &UIScrollVertical::mouseDown);
    _moveTimer->stop();
    abandonPress();
}

void UIScrollVertical::listenForPresses()
{
    if (!_destroyed)
        addEventListener(PointerEvent::DOWN, this, &UIScrollVertical::mouseDown, AFTER_OTHER_LISTENERS);
}

// A control that is still pending blocks a new press until `releasePress`, `clickUp` or
// `abandonPress` clears it.
bool UIScrollVertical::acceptsPress() const
{
    return !_pressButton && mouseX() <= _attributes.width && mouseY() <= _slider->getBounds(this).bottom();
}

void UIScrollVertical::mouseDown(const Event&)
{
    if (!acceptsPress())
        return;
    // Until `endTouch` puts this listener back, a second press cannot restart the touch. The
    // release is awaited on the stage because the finger may have left the scroller by then.
    removeEventListener(PointerEvent::DOWN, this, &UIScrollVertical::mouseDown);
    Application::stage()->addEventListener(PointerEvent::UP, this, &UIScrollVertical::mouseUp);

    // Has to be read before `_delta` is cleared below. A press that catches a moving list should
    // stop it, not press what lies under the finger.
    _wasInMotion = std::abs(_delta) > DELTA_THRESHOLD;
    _startMouse = _lastMouse = pointer();
    _startSlider = {_slider->x(), sliderY()};
    _glide = {axisOffset(), axisOffset()};
    _distance = 0;
    _cancelDue = true;
    _moveTimer->stop();
    _touchTimer->restart();

    if (!_classic && !_wasInMotion)
        pressButton(false);
    // The interrupted speed is kept for `accelerate`, which adds it to a new swipe in the same
    // direction.
    _oldDelta = _delta;
    _delta = 0;
}

void UIScrollVertical::mouseMove()
{
    // A scroller that must not scroll still goes on to `scrollOrPress`, so its controls can be
    // pressed.
    if (!_noScroll)
        followFinger();
    scrollOrPress();
}

void UIScrollVertical::followFinger()
{
    const Point finger = pointer();
    const double travel = along(finger - _lastMouse);
    const double before = glidePosition();
    glideTo(before + (outsideSlideRange() ? _dampen : 1) * travel);
    sampleSpeed(glidePosition() - before, _delta, _noSwipeCount);
    // Sums absolute travel, so 10 forward and 10 back count as 20 and a wiggling finger still
    // passes the threshold.
    _distance += std::abs(travel);
    _lastMouse = finger;
}

// The ends themselves count as outside: a drag that starts at position 0 is damped from its first
// step.
bool UIScrollVertical::outsideSlideRange() const
{
    return _sliderPosition >= 0 || _sliderPosition <= -_maximumSlide;
}

// Steps in the direction of the current speed are blended into it; a first step or a change of
// direction replaces it at once. Small steps leave the speed alone until more than
// `NO_SWIPE_THRESHOLD` of them come in a row, so one quiet tick does not lose a swipe.
void UIScrollVertical::sampleSpeed(double step, double& speed, int& stillTicks)
{
    if (std::abs(step) > DELTA_THRESHOLD) {
        speed = step * speed > 0 ? SMOOTH * speed + (1 - SMOOTH) * step : step;
        stillTicks = 0;
    } else if (++stillTicks > NO_SWIPE_THRESHOLD) {
        speed = 0;
    }
}

void UIScrollVertical::scrollOrPress()
{
    if (!_noScroll && _distance > THRESHOLD)
        showScrollBar();
    else
        pressWhenStill();
}

void UIScrollVertical::pressWhenStill()
{
    const int ticks = _touchTimer->currentCount();
    // The equality makes this due on a single tick. Outside classic mode `mouseDown` has already
    // tried to press, so this try matters where that one left nothing pending.
    const bool due = _classic ? ticks == MAXIMUM_TICKS && _distance < THRESHOLD
                              : ticks == TOUCH_DELAY && !_wasInMotion && std::abs(_delta) <= DELTA_THRESHOLD;
    if (due)
        pressButton();
}

void UIScrollVertical::mouseUp(const Event&)
{
    // The touch ends before `releasePress` sends UP to the stage; with `mouseUp` still listening
    // there, that event would run it again.
    stopScrolling();
    if (!_noScroll && !_destroyed)
        startMovement();
    releasePress();
}

void UIScrollVertical::stopScrolling()
{
    handleFlick();
    endTouch();
}

void UIScrollVertical::endTouch()
{
    Application::stage()->removeEventListener(PointerEvent::UP, this, &UIScrollVertical::mouseUp);
    _dragTimer->stop();
    _touchTimer->stop();
    listenForPresses();
}

void UIScrollVertical::handleFlick()
{
    if (_touchTimer->currentCount() <= FLICK_THRESHOLD)
        _delta = flickSpeed(along(pointer() - _startMouse));
    accelerate();
}

double UIScrollVertical::flickSpeed(double travel) const
{
    // A release before the first tick finds a count of 0, which must not become the divisor.
    return travel / std::max(1, _touchTimer->currentCount());
}

void UIScrollVertical::accelerate()
{
    const bool bothFast = std::abs(_delta) > FAST_THRESHOLD && std::abs(_oldDelta) > FAST_THRESHOLD;
    if (_accelerate && bothFast && _delta * _oldDelta > 0)
        _delta = std::clamp(ACCELERATE * (_delta + _oldDelta) / 2, -DELTA_LIMIT, DELTA_LIMIT);
}

void UIScrollVertical::startMovement()
{
    _endSlider = FREE_FLING;
    startMovement0();
    _moveTimer->start();
}

// Sets a target if the slider lies beyond an end and says whether it did. `_endSlider` holds the
// negated offset: for an end at -300 it is 300, and `ease` heads for `-_endSlider`.
bool UIScrollVertical::startMovement0()
{
    if (axisOffset() > _offset)
        _endSlider = -_offset;
    else if (axisOffset() < -_maximumSlide)
        _endSlider = _maximumSlide;
    else
        return false;
    return true;
}

void UIScrollVertical::movement()
{
    if (flinging())
        fling();
    else
        ease();
}

void UIScrollVertical::fling()
{
    _delta *= deltaToDecay(_delta);
    glideTo(glidePosition() + _delta);
    if (flingShowsScrollBar())
        showScrollBar();

    const bool spent = std::abs(_delta) < _deltaThreshold || axisOffset() > 0 || axisOffset() < -_maximumSlide;
    // Past an end the timer keeps running with the new target; within the range a fling that has
    // slowed down is over.
    if (spent && !startMovement0())
        stopMovement();
}

// Each tick covers the share `BOUNCE` of the distance left, so the steps shrink without reaching
// the target. Once a step is below the threshold, `restAt` puts the slider exactly there.
void UIScrollVertical::ease()
{
    const double from = glidePosition();
    _delta = (-_endSlider - from) * BOUNCE;
    glideTo(from + _delta);
    showScrollBar();
    if (std::abs(_delta) >= _deltaThreshold)
        return;
    restAt(-_endSlider);
    stopMovement();
}

// Rounds in global coordinates and converts back. With a start of 10.3 and a scale of 2, offset
// 5.2 shows at 20.7, rounds to 21 and comes back as 5.35. If the axis is turned or skewed on the
// stage, or has no usable scale, the offset is returned unchanged.
double UIScrollVertical::onWholePixel(double at, Point direction) const
{
    const Point origin = localToGlobal({});
    const Point step = localToGlobal(direction) - origin;
    const bool across = direction.x != 0;
    const double scale = across ? step.x : step.y;
    if ((across ? step.y : step.x) != 0 || !std::isfinite(scale) || scale == 0)
        return at;

    const double start = across ? origin.x : origin.y;
    const double shown = (std::round(start + at * scale) - start) / scale;
    return std::isfinite(shown) ? shown : at;
}

double UIScrollVertical::onWholePixels(double offset, Point direction, double range) const
{
    const double shown = onWholePixel(offset, direction);
    // Rounding must not push an offset past an end, as `fling` would take that for overshoot.
    // Offsets already outside keep their rounded value.
    return offset <= 0 && offset >= -range ? std::clamp(shown, -range, 0.0) : shown;
}

// Keeps the exact offset beside the shown one. Were the rounded one the start of each step, steps
// of 0.3 pixels would round back to the same place and a slow glide would stand still.
void UIScrollVertical::glideTo(double offset)
{
    const double shown = onWholePixels(offset, axisDirection(), _maximumSlide);
    axisOffset(shown);
    // A position that was refused, or changed on the way, is where the next step starts.
    _glide = {axisOffset() == shown ? offset : axisOffset(), axisOffset()};
}

void UIScrollVertical::restAt(double offset)
{
    axisOffset(offset);
    _glide = {axisOffset(), axisOffset()};
}

void UIScrollVertical::stopMovement()
{
    _moveTimer->stop();
    // `mouseDown` reads this speed to tell whether the list was moving, so a list at rest must
    // hold 0.
    _delta = 0;
    hideScrollBar();
}

// Interpolates the factor by which `fling` multiplies the speed. With limits of 2 and 10, a speed
// of 4 lies a quarter of the way from the slow factor to the fast one.
double UIScrollVertical::deltaToDecay(double delta) const
{
    const double slow = SLOW_DECAY_DELTA.at(_profile);
    const double fast = FAST_DECAY_DELTA.at(_profile);
    const double speed = std::abs(delta);

    // Tables whose two speeds meet leave no range between them, where the ratio would be no number.
    const double between = speed <= slow ? 0 : speed >= fast ? 1 : (speed - slow) / (fast - slow);
    return SLOW_DECAY.at(_profile) + between * (FAST_DECAY.at(_profile) - SLOW_DECAY.at(_profile));
}

}  // namespace zorcomponents
