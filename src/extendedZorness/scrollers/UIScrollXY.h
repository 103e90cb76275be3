#pragma once

#include "extendedZorness/Namespace.h"
#include "zorcomponents/scrolling/UIScrollVertical.h"

namespace extendedZorness {

/// A touch scroller that moves its content along both axes, each with its own speed, range, bounce and bar, and that
/// can zoom on a double tap.
class UIScrollXY : public UIScrollVertical {
public:
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// Zoom so that the content under a point of the stage stays there. The animated one needs `tapToScale`.
    void scaleAnimated(double value, double x, double y);
    void scaleAtXY(double value, double x, double y);

    double scale() const { return _scale; }
    void scale(double value);

    bool scrollEnabledX() const { return _scrollEnabledX; }
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the horizontal axis's own, beside `scrollEnabled`, not an override.
    void scrollEnabledX(bool value) { _scrollEnabledX = value; }

    /// 0 at the left end. Writing jumps, at most to the end of the range.
    double scrollPositionX() const { return -sliderX(); }
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the horizontal axis's own, beside `scrollPositionY`.
    virtual void scrollPositionX(double value);

    void showScrollBar() override;
    void destructor() override;

protected:
    static constexpr int STEPS = 5;

    /// An axis dominates when it is this many times faster than the other, and faster than the threshold.
    static constexpr double ALT_FACTOR = 4;
    static constexpr double ALT_THRESHOLD = 10;

    /// The content's x, through which every drag and movement goes. A jump of `MAXIMUM_DY` or more is ignored.
    double sliderX() const { return _slider->x(); }
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the horizontal axis's own, beside `sliderY`.
    virtual void sliderX(double value);
    bool acceptsMoveTo(double x) const;

    /// Moves sideways to a position of a drag or a movement, shown on whole pixels like the vertical one.
    void glideXTo(double x);

    /// At or beyond an end.
    // NOLINTNEXTLINE(bugprone-virtual-near-miss): the horizontal axis's own; `outsideSlideRange` stays vertical.
    bool outsideSlideRangeX() const;

    virtual double getSliderWidth() const;
    double getSliderHeight() const override;

    /// The content's far edges at its scale, or its fixed size.
    double contentRight() const;
    double contentBottom() const;

    void adjustMaximumSlide() override;
    void adjustVerticalSlide() override;
    void adjustHorizontalSlide(double sliderWidth);

    void mouseMove() override;
    void handleFlick() override;
    void justMoveVerticallyOrHorizontally();

    void startMovement() override;
    bool startMovement0() override;
    void movement() override;

    /// Only notes that the vertical axis has settled; `movement` stops once both have.
    void stopMovement() override { _stopY = true; }

    void watchDoubleTaps();
    void doubleClick();
    void scaleTimerHandler();
    void doScaleAtXY(double value, Point thisPoint, Point sliderPoint);

    double _maximumSlideX = 0;
    double _deltaX = 0;
    Glide _glideX;

    /// The scroll position to which the content eases sideways, or `FREE_FLING`.
    double _endSliderX = -1;
    double _offsetX = 0;
    bool _stopY = false;

    double _tapToScale = -1;
    Ref<AnimationTimer> _scaleTimer;

    /// The anchor of a zoom, in the scroller's frame and in the content's.
    Point _thisPoint;
    Point _sliderPoint;
    double _oldScale = 1;
    double _newScale = 1;

    /// Whether an axis scrolls only while it has a range.
    bool _auto = false;
    bool _lockSides = false;
    bool _lockTopBottom = false;
    int _noSwipeCountX = 0;
    bool _scrollEnabledX = true;
    bool _manhattan = false;

private:
    bool zooming() const { return _scaleTimer && _scaleTimer->running(); }
    bool usesAxis(double range) const { return !_auto || range > 0; }
    bool scrollsSideways() const { return _scrollEnabledX && usesAxis(_maximumSlideX); }

    /// Where a step of the finger takes the content on one axis.
    double dragTarget(double position, double fingerStep, double range, bool atEnd, bool locked) const;
    void dragBy(Point fingerStep);

    /// One frame of the horizontal fling or bounce; true once it has settled.
    bool moveSideways();
    void drawHorizontalBar();
};

}  // namespace extendedZorness
