#pragma once

#include "base/Value.h"
#include "platform/display/Shape.h"
#include "platform/time/Timer.h"
#include "zorcomponents/core/AnimationTimer.h"
#include "zorcomponents/core/IContainerUI.h"
#include "zorcomponents/core/ZorMasking.h"

#include <array>
#include <string>

namespace zorcomponents {

class Model;

/// The tag `scrollVertical`, and the base of all that scrolls: a view over one content container that follows the
/// finger, glides after a flick and eases back from beyond its ends. Speeds are in units per frame.
///
/// It takes every touch itself and passes it on: the control under the finger gets a synthetic press, a move on the
/// stage each frame, `touchCancel` when the touch becomes a scroll, and a release when the finger lifts.
class UIScrollVertical : public ZorMasking, public IContainerUI {
public:
    /// Sent when the scroll bar appears, and at the end of every movement, even the empty one after a tap.
    static constexpr std::string_view STARTED = "scrollStarted";
    static constexpr std::string_view STOPPED = "scrollStopped";

    /// The frame of a still touch at which it presses.
    static constexpr int TOUCH_DELAY = 8;

    /// The part of the remaining distance that an easing covers each frame.
    static inline double BOUNCE = 0.5;

    /// Milliseconds.
    static inline double CLICK_DURATION = 167;

    /// A release within this many frames takes its speed from the whole travel.
    static inline int FLICK_THRESHOLD = 2;

    /// The default decay profile, an index into the tables below: 0 is "slow" and 1 is "fast".
    static inline int SPEED = 1;

    /// A fling keeps `SLOW_DECAY` of its speed each frame at `SLOW_DECAY_DELTA`, and `FAST_DECAY` at
    /// `FAST_DECAY_DELTA`.
    static inline std::array<double, 2> SLOW_DECAY{0.85, 0.9};
    static inline std::array<double, 2> FAST_DECAY{0.99, 0.99};
    static inline std::array<double, 2> SLOW_DECAY_DELTA{0, 0.4};
    static inline std::array<double, 2> FAST_DECAY_DELTA{150, 100};

    /// Goes behind the screen's other children. Already calls `createSlider`, `drawComponent` and the range hooks.
    void construct(Sprite* screen, const Xml& xml, const Attributes& attributes);

    /// The frontmost visible control under the pointer, looking into clickable containers; empty when there is none.
    static Ref<DisplayObject> searchHit(const Sprite* container);

    /// The innermost object under the pointer inside an item that takes input, or the item itself.
    static Ref<DisplayObject> searchHitChild(DisplayObject* item);

    void dampen(double value) { _dampen = value; }

    /// Switching it off stops any movement.
    bool scrollEnabled() const { return !_noScroll; }
    virtual void scrollEnabled(bool value);

    /// The content's offset: 0 at the top, and negative further down. Writing knows no limits.
    double sliderY() const { return _sliderPosition; }
    virtual void sliderY(double value);

    /// The negated offset. Writing jumps, at most to the end of the range; a negative value stays until the next touch.
    double scrollPositionY() const { return -_sliderPosition; }
    virtual void scrollPositionY(double value);

    /// While its content is hidden the scroller ignores touches.
    bool sliderVisible() const;
    void sliderVisible(bool value);

    /// These act on a content that is a form.
    virtual void data(const Value& value);
    virtual void xml(const Xml& value);
    virtual void doLayout();
    virtual Ref<Model> model() const;

    Xml xml() const override { return _xml; }
    std::vector<Ref<Sprite>> pages() override { return {_slider}; }

    using IContainerUI::findViewById;
    Ref<DisplayObject> findViewById(std::string_view id, int row = -1, int group = -1) override;

    void layout(const Attributes& attributes) override;
    void drawComponent() override;
    void clear() override;

    /// Tells the pressed control, which stays pending until the finger lifts.
    void touchCancel() override;

    /// Ends the touch without starting a movement.
    virtual void stopScrolling();

    /// The first call of a scroll cancels the press and sends `STARTED`; every call draws the bar.
    virtual void showScrollBar();
    virtual void hideScrollBar();

    void destructor() override;

protected:
    /// A step of at most this counts as standing still.
    static constexpr double DELTA_THRESHOLD = 2;

    /// The travel after which a touch is a scroll, and from which the click timer releases no press.
    static constexpr double THRESHOLD = 8;
    static constexpr double ABORT_THRESHOLD = 8;

    static constexpr double PADDING = 10;
    static constexpr double SCROLLBAR_POSITION = 2;
    static constexpr double SCROLLBAR_WIDTH = 5;

    /// Guarded position setters refuse a single move this large.
    static constexpr double MAXIMUM_DY = 2048;

    /// A target below `FINISHED` stands for a free fling.
    static constexpr double FINISHED = -99999;
    static constexpr double FREE_FLING = FINISHED - 1;

    /// The weight of the old speed in a smoothed one.
    static constexpr double SMOOTH = 0.5;

    /// How far beside a control a finger still presses it.
    static constexpr double MARGIN = 6;

    /// The frame at which a classic scroller presses.
    static constexpr int MAXIMUM_TICKS = 3;

    static constexpr double DAMPEN = 0.3;
    static constexpr int NO_SWIPE_THRESHOLD = 1;

    /// Two flicks faster than `FAST_THRESHOLD` give `ACCELERATE` times their mean speed, up to `DELTA_LIMIT`.
    static constexpr double FAST_THRESHOLD = 10;
    static constexpr double ACCELERATE = 3;
    static constexpr double DELTA_LIMIT = 800;

    /// Whether a point, in the parent's frame or from the item's corner, lies on the item or within its margin.
    static bool inBounds(const DisplayObject* item, double x, double y);
    static bool inBoundsChild(const DisplayObject* item, double x, double y);

    /// Blends the step of one frame into a speed. `stillTicks` counts the frames without a real step.
    static void sampleSpeed(double step, double& speed, int& stillTicks);

    /// Switches off the input of the item's direct children, editable text excepted.
    static void androidMouseDisable(const Sprite* item);

    // The content.
    virtual void createSlider(const Xml& xml, const Attributes& attributes);

    /// Records the visible size, and gives the content's cell.
    virtual Attributes sliderAttributes(const Attributes& attributes);
    virtual double getSliderHeight() const;
    virtual void adjustVerticalSlide();
    virtual void adjustMaximumSlide() { adjustVerticalSlide(); }
    virtual void doLayoutHandler(const Event& event);

    /// Called after every write of `sliderY` or `scrollPositionY`.
    virtual void sliderMoved() {}

    /// The scroll range for a content of that length in a view of that length, with the border's allowance.
    double rangeFor(double contentLength, double viewLength) const;

    /// Sets the vertical range for a content of that height, and pulls the content back into it.
    void fitRangeTo(double contentHeight);

    // The axis along which drags, flicks, flings and easings work. `Sideways` turns it.
    virtual double along(Point point) const { return point.y; }
    virtual Point axisDirection() const { return {0, 1}; }
    virtual double axisOffset() const { return sliderY(); }
    virtual void axisOffset(double value) { sliderY(value); }
    virtual void jumpTo(double scrollPosition) { scrollPositionY(scrollPosition); }

    /// A position through which a drag or a movement passes. It is followed exactly, while the content is shown at the
    /// nearest whole pixel of the screen, so that each frame of a scroll moves the pixels that are there already
    /// instead of painting them all again. The position where it comes to rest is the one shown.
    struct Glide {
        double exact = 0;
        double shown = 0;

        /// Where the next step starts: the exact position, unless the content has been moved otherwise meanwhile.
        double from(double now) const { return now == shown ? exact : now; }
    };

    /// The offset nearest to this one at which the content's origin lies on a whole pixel of the screen, along a
    /// direction of the scroller's frame; the offset itself where the scroller is turned. An offset within the range
    /// is not rounded past its ends.
    double onWholePixels(double offset, Point direction, double range) const;

    /// The same for any place along a direction, in the scroller's frame.
    double onWholePixel(double at, Point direction) const;

    /// Where the drag or the movement along the axis stands, and its next step.
    double glidePosition() const { return _glide.from(axisOffset()); }
    void glideTo(double offset);
    void restAt(double offset);

    /// Whether a drag is damped: at or beyond an end.
    virtual bool outsideSlideRange() const;

    // The touch. `mouseMove` and `mouseDrag` run once a frame.
    virtual void addListeners();
    virtual void removeListeners();
    virtual bool acceptsPress() const;
    virtual void mouseDown(const Event& event);
    virtual void mouseMove();
    virtual void mouseDrag();
    virtual void mouseUp(const Event& event);
    virtual void handleFlick();
    virtual void accelerate();

    /// Where the pointer is, in the scroller's frame.
    Point pointer() const { return {mouseX(), mouseY()}; }

    /// The speed of a flick that travelled so far during this touch.
    double flickSpeed(double travel) const;

    /// The end of `mouseMove`: shows the bar of a scroll, or presses at the right frame of a still touch.
    void scrollOrPress();
    void pressWhenStill();

    /// Stops following the finger and waits for the next press.
    void endTouch();

    /// Calls `touchCancel`, unless this touch has been cancelled already.
    void cancelTouchOnce();

    /// The press hook, called with false at touch down and with true once the touch has stayed still.
    virtual Ref<DisplayObject> pressButton(bool show = true);
    virtual void doSearchHit();

    /// Runs when the click timer fires.
    virtual void clickUp();

    // The movement. `movement` runs once a frame.
    virtual void startMovement();

    /// Sets an easing target when the content lies beyond an end, and says whether it did.
    virtual bool startMovement0();
    virtual void movement();
    virtual void stopMovement();
    virtual double deltaToDecay(double delta) const;
    virtual bool flingShowsScrollBar() const { return _distance > THRESHOLD; }
    bool flinging() const { return _endSlider < FINISHED; }

    virtual void drawScrollBar();

    /// Adds a bar to the scroll bar layer. Bars start on whole pixels where they are free to, so that a bar of one
    /// length looks the same wherever it stands, and the painter works out its shape once.
    void fillScrollBar(const Rect& bar);

    Ref<Sprite> _slider;
    double _sliderPosition = 0;
    double _maximumSlide = 0;

    /// The offset at which the top end rests.
    double _offset = 0;
    double _scale = 1;

    /// The visible size, and the content's fixed size (-1 when it is measured).
    double _width = 0;
    double _height = 0;
    double _scrollerWidth = -1;
    double _scrollerHeight = -1;

    Ref<Shape> _scrollBarLayer;
    Rgb _colour = Attributes::COLOUR;
    Rgb _scrollBarColour = Colour::BLACK;
    bool _scrollBarVisible = false;

    std::string _border;
    bool _noScroll = false;
    bool _autoScrollEnabled = false;
    bool _alwaysScrollBar = false;
    bool _autoLayout = false;
    bool _classic = false;
    bool _accelerate = true;
    double _dampen = DAMPEN;
    int _profile = SPEED;

    Ref<AnimationTimer> _touchTimer;
    Ref<AnimationTimer> _moveTimer;
    Ref<AnimationTimer> _dragTimer;
    Ref<Timer> _clickTimer;

    /// The speed, signed like the offset; the speed at the last touch down; and the speed at which a movement ends.
    double _delta = 0;
    double _oldDelta = 0;
    double _deltaThreshold = 1;

    /// The scroll position to which the content eases, or `FREE_FLING`.
    double _endSlider = -1;

    Glide _glide;

    Point _startMouse;
    Point _lastMouse;
    Point _startSlider;
    double _distance = 0;
    int _noSwipeCount = 0;
    bool _wasInMotion = false;

    /// Whether the start of a scroll still has something to cancel.
    bool _cancelDue = true;

    /// The control that awaits its release, and the part of it that got the press.
    Ref<DisplayObject> _pressButton;
    Ref<DisplayObject> _searchHitChild;

    /// Set by `destructor`, which a listener may call in the middle of a touch. No timer is started afterwards.
    bool _destroyed = false;

private:
    void readOptions(const Xml& xml);
    void listenForPresses();
    void followFinger();
    void fling();
    void ease();
    void releasePress();
    void abandonPress();
};

}  // namespace zorcomponents
