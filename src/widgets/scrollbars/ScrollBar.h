#pragma once

#include "widgets/scrollbars/ScrollBarSkins.h"

#include <optional>
#include <string_view>

namespace widgets {

class MyEvent;
class ScrollBarRefresh;

/// A desktop-style scroll bar that moves the view rectangle of a target container. It reads the content's extent
/// from the target (its `ScrollExtent`, else its own size), eases the slider toward the pointer, steps with its end
/// buttons and, when vertical, with the wheel anywhere on the stage. A horizontal bar is the vertical one turned a
/// quarter clockwise, so along the bar runs from right to left.
///
/// The target may send it the four events below. A vertical bar listens on the stage, so it is made inside the
/// stage's display tree.
class ScrollBar : public ScrollBarSkins {
public:
    static constexpr std::string_view RESIZE = "scrollbar.resize";
    /// With an optional `ScrollBarRefresh`.
    static constexpr std::string_view STARTDRAG = "scrollbar.startdrag";
    static constexpr std::string_view STOPDRAG = "scrollbar.stopdrag";
    /// With the display object to show, and optional x and y offsets.
    static constexpr std::string_view FOCUS = "scrollbar.focus";

    /// The target is required.
    void construct(Sprite* screen, double xx, double yy, double heigt, DisplayObject* screenobj, bool horiz = false,
                   bool inactiveInvisible = false, bool buttons = true);

    /// Reads the target's geometry again: shows or hides the parts, sizes the slider and places it from the view.
    void reset();

    using ScrollBarSkins::sb_posn;
    /// Also moves the view.
    void sb_posn(int value) override;

    bool horizontal() const { return _horizontal; }
    /// Whether the slider shows, which is while the content is longer than the view.
    bool isActive() const { return sb_slider->visible(); }

    void destructor() override;

protected:
    static constexpr double INTERVAL = 50;
    static constexpr double DELAY = 400;
    static constexpr int STEP = 8;
    static constexpr double MINIMUM_SLIDER = 14;
    static constexpr double EASE = 1.5;
    static constexpr double scrollmargin = 20;
    static constexpr double limx = 256;
    static constexpr double limy = 128;
    static constexpr double step = 8;
    static constexpr double FOCUS_MARGIN = 32;

    /// The content's extent along the bar, and the view's length and offset along it.
    double total() const;
    double viewLength(const Rect& view) const;
    double viewOffset(const Rect& view) const;
    void viewOffset(Rect& view, double value) const;
    std::optional<Rect> view() const;
    void writeView(Rect view);
    /// Moves the view along the bar, then places the slider from it and the view from the slider again.
    void moveView(Rect view, double change);

    void activate(bool on);
    void drawinactive();
    double along() const;

    void startslide(const Event& press);
    void stopslide();
    void adjust();
    void moveit(const Event& event);
    void repeatStep();
    void startRepeating();
    void stopmoving();
    void mousewheel(const Event& event);
    void startdrag(const MyEvent& event);
    void stopdrag();
    void tick();
    void focus(const MyEvent& event);
    void resetHandler() { reset(); }

    Ref<DisplayObject> screenobj;
    bool _horizontal = false;
    bool _inactiveInvisible = false;
    int posn = 0;
    int target = 0;
    int offset = 0;
    bool mouseisdown = false;
    int mystep = STEP;
    Ref<ScrollBarRefresh> grefresh;
    Ref<Timer> timer;
    Ref<Timer> timer0;
    Ref<Timer> timer1;
    Ref<Timer> delay;
};

/// Puts a coordinate that is not a number back to 0, and says so on the debug trace.
Rect bugfix(Rect view);

}  // namespace widgets
