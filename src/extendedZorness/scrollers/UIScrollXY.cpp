/*
 * Adds a horizontal axis and zooming to the vertical scroller. Dragging, flinging and bouncing run
 * per axis, each with its own speed, range and end position, and a fling ends when both axes are
 * done. Positions are kept unrounded beside the shown whole-pixel ones, so slow movement is not
 * lost. Zooming holds a content point under the finger and then recomputes both ranges, since
 * these depend on the scale; drags and flings pause while an animated zoom runs.
 */
#include "extendedZorness/scrollers/UIScrollXY.h"

#include "platform/input/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace extendedZorness {

namespace {

// A scale this close to 1 counts as not zoomed when a double tap picks its target.
constexpr double SCALE_TOLERANCE = 0.000001;

/// The horizontal bar starts this far in, and stops short of the corner in which the vertical one ends.
constexpr double BAR_INSET = 4;
constexpr double BAR_CORNER = 8;

}  // namespace

void UIScrollXY::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // These are read before the base is constructed, so whatever that calls already finds them
    // set.
    _auto = xml.isTrue("auto");
    _lockSides = xml.isTrue("lockSides");
    _lockTopBottom = xml.isTrue("lockTopBottom");
    _manhattan = xml.isTrue("manhattan");
    _scrollEnabledX = xml.attribute("scrollH") != "no scroll";
    UIScrollVertical::construct(screen, xml, attributes);

    // A zero, negative or non-finite value creates no timer, and the missing timer is what turns
    // double taps and animated zooming off.
    if (const double zoom = xml.number("tapToScale"); zoom > 0 && std::isfinite(zoom)) {
        _tapToScale = zoom;
        _scaleTimer = make<AnimationTimer>(this, STEPS);
        _scaleTimer->addEventListener(AnimationTimer::TICK, this, &UIScrollXY::scaleTimerHandler);
    }
    watchDoubleTaps();
}

void UIScrollXY::destructor()
{
    _slider->removeEventListener(PointerEvent::DOUBLE_TAP, this, &UIScrollXY::doubleClick);
    if (_scaleTimer)
        _scaleTimer->stop();
    UIScrollVertical::destructor();
}

bool UIScrollXY::acceptsMoveTo(double x) const
{
    // A larger step is refused outright, not shortened, so callers that need the real position
    // read `sliderX()` back.
    return std::abs(x - sliderX()) < MAXIMUM_DY;
}

// The horizontal axis's own methods, beside the vertical ones of the base; none of them is meant to override.
// NOLINTBEGIN(bugprone-virtual-near-miss)
void UIScrollXY::sliderX(double value)
{
    if (acceptsMoveTo(value))
        _slider->x(value);
}

void UIScrollXY::scrollPositionX(double value)
{
    // A scroll position is the negative of x: with a range of 600, asking for 900 gives -600.
    // Setting x directly avoids the step limit, which a jump may exceed.
    _slider->x(-std::min(value, _maximumSlideX));
}

bool UIScrollXY::outsideSlideRangeX() const
{
    // Resting exactly at an end counts as outside, so a drag that starts there is damped from its
    // first step.
    return sliderX() >= 0 || sliderX() <= -_maximumSlideX;
}
// NOLINTEND(bugprone-virtual-near-miss)

double UIScrollXY::getSliderWidth() const
{
    return _scrollerWidth > 0 ? _scrollerWidth * _scale : _slider->width();
}

double UIScrollXY::getSliderHeight() const
{
    return contentBottom();
}

double UIScrollXY::contentRight() const
{
    // This is the right edge, not the width: content that starts at 30 and is 200 wide reaches
    // 230, or 460 at a scale of 2.
    return _scale * (_scrollerWidth > 0 ? _scrollerWidth : _slider->getBounds(_slider).right());
}

double UIScrollXY::contentBottom() const
{
    return _scale * (_scrollerHeight > 0 ? _scrollerHeight : _slider->getBounds(_slider).bottom());
}

void UIScrollXY::adjustMaximumSlide()
{
    adjustVerticalSlide();
    adjustHorizontalSlide(contentRight());
    hideScrollBar();
}

void UIScrollXY::adjustVerticalSlide()
{
    fitRangeTo(contentBottom());
}

void UIScrollXY::adjustHorizontalSlide(double sliderWidth)
{
    _maximumSlideX = rangeFor(sliderWidth, _width);
    // When the range shrinks from 300 to 200, content at -300 is pulled back to -200.
    if (sliderX() < -_maximumSlideX)
        _slider->x(-_maximumSlideX);
}

void UIScrollXY::mouseMove()
{
    if (zooming())
        return;
    if (!_noScroll)
        dragBy(pointer() - _lastMouse);
    // Kept up to date even while scrolling is off, so that turning it on during a press causes no
    // jump.
    _lastMouse = pointer();

    if (!_noScroll && _scrollEnabledX && _distance > THRESHOLD)
        showScrollBar();
    else
        pressWhenStill();
}

double UIScrollXY::dragTarget(double position, double fingerStep, double range, bool atEnd, bool locked) const
{
    // With `_dampen` at 0.5, a finger step of 10 at the left end gives 5, and a locked side turns
    // that into 0. `range` must not be negative, or the clamp has no valid bounds.
    const double target = position + (atEnd ? _dampen : 1) * fingerStep;
    return locked ? std::clamp(target, -range, 0.0) : target;
}

void UIScrollXY::dragBy(Point fingerStep)
{
    if (scrollsSideways()) {
        const double from = _glideX.from(sliderX());
        const double to = dragTarget(from, fingerStep.x, _maximumSlideX, outsideSlideRangeX(), _lockSides);
        glideXTo(to);
        // The speed is sampled from the content's step, so damping and locked sides slow the later
        // fling too.
        sampleSpeed(to - from, _deltaX, _noSwipeCountX);
    }
    if (usesAxis(_maximumSlide)) {
        const double from = glidePosition();
        const double to = dragTarget(from, fingerStep.y, _maximumSlide, outsideSlideRange(), _lockTopBottom);
        glideTo(to);
        sampleSpeed(to - from, _delta, _noSwipeCount);
    }
    if (_manhattan)
        justMoveVerticallyOrHorizontally();
    // The full finger step counts, even along an axis that does not scroll, so the press no longer
    // passes as still.
    _distance += std::abs(fingerStep.x) + std::abs(fingerStep.y);
}

void UIScrollXY::justMoveVerticallyOrHorizontally()
{
    // If the factor were 2 and the threshold 5, speeds of 12 and 4 would drop the 4, while 12 and
    // 8 would both stay. The steps already taken are untouched.
    const auto dominates = [](double speed, double other) {
        return std::abs(speed) > ALT_FACTOR * std::abs(other) && std::abs(speed) > ALT_THRESHOLD;
    };
    if (dominates(_delta, _deltaX))
        _deltaX = 0;
    else if (dominates(_deltaX, _delta))
        _delta = 0;
}

void UIScrollXY::handleFlick()
{
    // A short touch takes its speed from its whole travel; a longer one keeps the speed sampled
    // during the drag.
    if (_touchTimer->currentCount() <= FLICK_THRESHOLD)
        _deltaX = flickSpeed(pointer().x - _startMouse.x);
    UIScrollVertical::handleFlick();
}

void UIScrollXY::startMovement()
{
    if (!scrollsSideways())
        _deltaX = 0;
    if (!usesAxis(_maximumSlide))
        _delta = 0;
    // Reset before the base call, so that a bounce target chosen during it is not overwritten.
    _endSliderX = FREE_FLING;
    UIScrollVertical::startMovement();
}

bool UIScrollXY::startMovement0()
{
    const bool bouncesVertically = UIScrollVertical::startMovement0();
    // `_endSliderX` holds the negative of the target x: at -250 with a range of 200 it becomes
    // 200, and the bounce heads for -200.
    if (sliderX() > _offsetX)
        _endSliderX = -_offsetX;
    else if (sliderX() < -_maximumSlideX)
        _endSliderX = _maximumSlideX;
    else
        return bouncesVertically;
    return true;
}

void UIScrollXY::movement()
{
    if (zooming() || _noScroll)
        return;
    _stopY = false;
    UIScrollVertical::movement();
    // `moveSideways` stands first so that its step is taken in every frame, even after the
    // vertical axis has stopped.
    if (moveSideways() && _stopY)
        UIScrollVertical::stopMovement();
}

bool UIScrollXY::moveSideways()
{
    if (_endSliderX < FINISHED) {
        _deltaX *= deltaToDecay(_deltaX);
        glideXTo(_glideX.from(sliderX()) + _deltaX);
        if (flingShowsScrollBar())
            showScrollBar();
        // Too slow or past an end finishes the free fling. If `startMovement0` then finds a bounce
        // to make, this reports false and the next frames carry it out.
        const bool spent = std::abs(_deltaX) < _deltaThreshold || sliderX() > 0 || sliderX() < -_maximumSlideX;
        return spent && !startMovement0();
    }

    // A step that `sliderX` refused would be asked for again in every frame.
    const double from = _glideX.from(sliderX());
    // If `BOUNCE` were 0.25, being 40 away would give a step of 10, then 7.5, shrinking until it
    // falls below the threshold. The clamp keeps the step within what `sliderX` accepts.
    _deltaX = std::clamp((-_endSliderX - from) * BOUNCE, 1 - MAXIMUM_DY, MAXIMUM_DY - 1);
    glideXTo(from + _deltaX);
    showScrollBar();
    if (std::abs(_deltaX) >= _deltaThreshold)
        return false;
    // The shrinking steps would stop just short, so the last one lands on the target and drops the
    // unrounded remainder.
    sliderX(-_endSliderX);
    _glideX = {sliderX(), sliderX()};
    return true;
}

void UIScrollXY::glideXTo(double x)
{
    const double shown = onWholePixels(x, {1, 0}, _maximumSlideX);
    sliderX(shown);
    // If `sliderX` refused the step, the glide goes on from the real position instead of one that
    // was not reached.
    _glideX = {sliderX() == shown ? x : sliderX(), sliderX()};
}

void UIScrollXY::showScrollBar()
{
    // Without a vertical bar to draw, the old horizontal one would stay visible. The new one is
    // drawn last, on top of whatever the base drew.
    _scrollBarLayer->graphics().clear();
    if (usesAxis(_maximumSlide))
        UIScrollVertical::showScrollBar();
    else
        _scrollBarVisible = true;
    if (usesAxis(_maximumSlideX))
        drawHorizontalBar();
}

void UIScrollXY::drawHorizontalBar()
{
    const double contentWidth = getSliderWidth();
    // A view of 320 on content of 800 gives a bar of 128; at x = -200 it starts at 80 plus the
    // inset, 84.
    double length = _width / contentWidth * _width;
    const double exact = -sliderX() / contentWidth * _width + BAR_INSET;
    double start = onWholePixel(exact, {1, 0});
    if (exact < SCROLLBAR_POSITION) {
        // Content pulled 50 to the right puts `exact` at -16, so the bar shrinks to 112 and stays
        // at the edge.
        length += exact;
        start = SCROLLBAR_POSITION;
    }
    // At x = -480 the bar starts at 196, which leaves 116 before the corner, so 128 is cut to
    // that.
    length = std::min(length, _width - BAR_CORNER - start);
    if (length > 0)
        fillScrollBar({start, _height - SCROLLBAR_WIDTH - SCROLLBAR_POSITION, length, SCROLLBAR_WIDTH});
}

void UIScrollXY::watchDoubleTaps()
{
    if (!_scaleTimer)
        return;
    _slider->doubleTapEnabled(true);
    _slider->addEventListener(PointerEvent::DOUBLE_TAP, this, &UIScrollXY::doubleClick);
}

void UIScrollXY::doubleClick()
{
    if (zooming())
        return;
    const Point finger = localToGlobal(pointer());
    scaleAnimated(std::abs(_scale - 1) < SCALE_TOLERANCE ? _tapToScale : 1, finger.x, finger.y);
}

void UIScrollXY::scaleAnimated(double value, double x, double y)
{
    if (!_scaleTimer)
        return;
    // Both points are fixed when the zoom starts, because the slider moves and scales at each tick
    // and would give a drifting point.
    _thisPoint = globalToLocal({x, y});
    _sliderPoint = _slider->globalToLocal({x, y});
    _oldScale = _scale;
    _newScale = value;
    _scaleTimer->restart();
}

void UIScrollXY::scaleTimerHandler()
{
    // The cast avoids integer division, which would stay at 0 until the last tick.
    const double progress = static_cast<double>(_scaleTimer->currentCount()) / STEPS;
    doScaleAtXY(std::lerp(_oldScale, _newScale, progress), _thisPoint, _sliderPoint);
}

void UIScrollXY::scaleAtXY(double value, double x, double y)
{
    doScaleAtXY(value, globalToLocal({x, y}), _slider->globalToLocal({x, y}));
}

void UIScrollXY::doScaleAtXY(double value, Point thisPoint, Point sliderPoint)
{
    // Solves view point = origin + content point * scale: a finger at 100 over content point 150
    // at scale 2 needs an origin of -200. The limit of 0 keeps the left and top edges from moving
    // into the view.
    const Point origin = thisPoint - sliderPoint * value;
    _slider->x(std::min(origin.x, 0.0));
    sliderY(std::min(origin.y, 0.0));
    // Comes after the move, so that the new ranges can pull the content back from the far ends.
    scale(value);
}

void UIScrollXY::scale(double value)
{
    // Set before the ranges are recomputed, because `contentRight` and `contentBottom` multiply by
    // it.
    _scale = value;
    _slider->scaleTo(value);
    adjustMaximumSlide();
}

}  // namespace extendedZorness
