#pragma once

#include "zorcomponents/scrolling/UIScrollVertical.h"

#include <algorithm>
#include <cmath>

namespace zorcomponents {

/// Turns a scroller's drag, flick, fling and easing to the horizontal axis. The subclass supplies the range and the
/// bar.
template <std::derived_from<UIScrollVertical> Scroller>
class Sideways : public Scroller {
public:
    /// The content's x. A move of `MAXIMUM_DY` or more is ignored.
    double sliderX() const { return this->_slider->x(); }
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the axis this turns to; `axisOffset` overrides instead.
    void sliderX(double value)
    {
        if (std::abs(value - sliderX()) < Scroller::MAXIMUM_DY)
            this->_slider->x(value);
    }

    /// The negated x. Writing jumps, at most to the end of the range.
    double scrollPositionX() const { return -sliderX(); }
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the axis this turns to; `jumpTo` overrides instead.
    void scrollPositionX(double value) { this->_slider->x(-std::min(value, this->_maximumSlide)); }

protected:
    /// Exactly at an end still counts as inside.
    bool outsideSlideRangeX() const { return sliderX() > 0 || sliderX() < -this->_maximumSlide; }

    double along(Point point) const override { return point.x; }
    Point axisDirection() const override { return {1, 0}; }
    double axisOffset() const override { return sliderX(); }
    void axisOffset(double value) override { sliderX(value); }
    void jumpTo(double scrollPosition) override { scrollPositionX(scrollPosition); }
    bool outsideSlideRange() const override { return outsideSlideRangeX(); }

    /// An easing whose step `sliderX` would refuse could never end, so it jumps.
    void movement() override
    {
        const double step = (this->_endSlider + sliderX()) * Scroller::BOUNCE;
        if (!this->flinging() && std::abs(step) >= Scroller::MAXIMUM_DY)
            this->_slider->x(-this->_endSlider);
        Scroller::movement();
    }
};

}  // namespace zorcomponents
