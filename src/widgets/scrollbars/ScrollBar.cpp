/*
 * Ties the slider's position to the offset of the target's scroll rectangle, in both directions.
 * sb_posn goes from the slider to the view, while reset goes from the view to the slider and then
 * back through sb_posn. The view is written through writeView, which filters the offsets. Without
 * a scroll rectangle on the target the bar stays inactive. construct makes the timers and
 * listeners before the first reset, and destructor stops and removes them.
 */
#include "widgets/scrollbars/ScrollBar.h"

#include "base/Error.h"
#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "platform/time/Timer.h"
#include "widgets/overlay/MyEvent.h"
#include "widgets/scrollbars/ScrollExtent.h"

#include <cmath>

namespace widgets {

namespace {

/// The background panel starts one pixel along and ends one before the bar's end.
constexpr double PANEL_INSET = 1;
constexpr Rgb PANEL_EDGE = 0xDDDDDD;
constexpr double QUARTER = 90;

Ref<Timer> interval(double milliseconds, int count = 0)
{
    return make<Timer>(milliseconds, count);
}

}  // namespace

// Only the offsets are checked; width and height pass through as they are.
Rect bugfix(Rect view)
{
    if (std::isnan(view.x)) {
        view.x = 0;
        trace("*caught and corrected ScrollBar bug on x");
    }
    if (std::isnan(view.y)) {
        view.y = 0;
        trace("*caught and corrected ScrollBar bug on y");
    }
    return view;
}

void ScrollBar::construct(Sprite* screen, double xx, double yy, double heigt, DisplayObject* screenobj, bool horiz,
                          bool inactiveInvisible, bool buttons)
{
    if (!screenobj)
        throw Error("A scroll bar needs a target");
    this->screenobj = Ref(screenobj);
    _horizontal = horiz;
    _inactiveInvisible = inactiveInvisible;
    ScrollBarSkins::construct(screen, xx, yy, heigt, buttons);

    timer = interval(INTERVAL);
    timer0 = interval(INTERVAL);
    timer1 = interval(INTERVAL);
    delay = interval(DELAY, 1);
    timer->addEventListener(Timer::TICK, this, &ScrollBar::tick);
    timer0->addEventListener(Timer::TICK, this, &ScrollBar::adjust);
    timer1->addEventListener(Timer::TICK, this, &ScrollBar::repeatStep);
    delay->addEventListener(Timer::TICK, this, &ScrollBar::startRepeating);

    if (!_horizontal)
        Application::stage()->addEventListener(PointerEvent::WHEEL, this, &ScrollBar::mousewheel);
    sb_slider->addEventListener(PointerEvent::DOWN, this, &ScrollBar::startslide);
    sb_track->addEventListener(PointerEvent::DOWN, this, &ScrollBar::startslide);
    for (const auto& button : {sb_upbtn, sb_downbtn}) {
        button->addEventListener(PointerEvent::DOWN, this, &ScrollBar::moveit);
        button->addEventListener(PointerEvent::ENTER, this, &ScrollBar::moveit);
    }

    // The turn about the origin makes the bar run left from xx, so moving it right by its length
    // puts its left end back at xx.
    if (_horizontal) {
        rotation(QUARTER);
        this->x(this->x() + _length);
    }

    screenobj->addEventListener(RESIZE, this, &ScrollBar::resetHandler);
    screenobj->addEventListener(STARTDRAG, this, &ScrollBar::startdrag);
    screenobj->addEventListener(STOPDRAG, this, &ScrollBar::stopdrag);
    screenobj->addEventListener(FOCUS, this, &ScrollBar::focus);

    reset();
    // A horizontal bar counts from right to left, so the far end of the range is the start of the
    // content.
    if (_horizontal && !_buttons)
        sb_posn(range());
    sb_upbtn->visible(_buttons);
    sb_downbtn->visible(_buttons);
}

std::optional<Rect> ScrollBar::view() const
{
    return screenobj->scrollRect();
}

void ScrollBar::writeView(Rect view)
{
    screenobj->scrollRect(bugfix(view));
}

double ScrollBar::total() const
{
    const auto* extent = dynamic_cast<const ScrollExtent*>(screenobj.get());
    double value = 0;
    if (extent)
        value = _horizontal ? extent->totalwidth() : extent->totalheight();
    else
        value = _horizontal ? screenobj->width() : screenobj->height();
    // Content of no sensible size fits any view.
    return std::isfinite(value) ? value : 0;
}

double ScrollBar::viewLength(const Rect& view) const
{
    return _horizontal ? view.width : view.height;
}

double ScrollBar::viewOffset(const Rect& view) const
{
    return _horizontal ? view.x : view.y;
}

void ScrollBar::viewOffset(Rect& view, double value) const
{
    (_horizontal ? view.x : view.y) = value;
}

void ScrollBar::activate(bool on)
{
    for (const auto& part : std::initializer_list<Ref<ScrollBarStyle>>{sb_slider, sb_track})
        part->visible(on);
    for (const auto& button : {sb_upbtn, sb_downbtn}) {
        button->visible(on && _buttons);
        button->arrow()->visible(on);
    }
}

void ScrollBar::reset()
{
    const auto current = view();
    if (!current) {
        activate(false);
        drawinactive();
        if (_inactiveInvisible)
            visible(false);
        return;
    }

    const double content = total();
    const double shown = viewLength(*current);
    // Equal sizes end here too, which keeps content - shown above 0 for the division below.
    if (shown >= content) {
        activate(false);
        sb_posn(0);
    } else {
        activate(true);
        const double length = tracklength();
        // With 200 of 1000 shown on a track of 150, the slider is 200 / 1000 * 150 = 30 long. A
        // view offset of 200 is then a share of 200 / 800 = 0.25, which becomes 0.75 along a
        // horizontal bar.
        sb_slider->height(std::max(shown / content * length, MINIMUM_SLIDER));
        const double share = viewOffset(*current) / (content - shown);
        // The base version places the slider without writing the view, which is left to the last
        // line of this method.
        ScrollBarSkins::sb_posn(toInt32(travel() * (_horizontal ? 1 - share : share)));
    }
    drawinactive();
    if (_inactiveInvisible)
        visible(sb_slider->visible());
    // Writes the view again from the slider's whole-unit position, so that the two agree, and
    // brings posn up to date.
    sb_posn(sb_posn());
}

void ScrollBar::drawinactive()
{
    // The panel spans the track and, with buttons, a square of wdth at each end, less the inset on
    // both sides. A track of 100 with a wdth of 15 gives 100 + 30 - 2 = 128.
    const double length = tracklength() + (_buttons ? 2 * wdth : 0) - 2 * PANEL_INSET;
    Graphics& g = graphics();
    g.clear();
    g.lineStyle(1, PANEL_EDGE);
    g.beginGradientFill(Gradient{.stops = {{inacti[0], 1, 0}, {inacti[1], 1, 102}, {inacti[2], 1, 255}},
                                 .box = {.width = wdth, .height = length, .y = PANEL_INSET}});
    g.drawRect(0, PANEL_INSET, wdth, length);
    g.endFill();
}

void ScrollBar::sb_posn(int value)
{
    auto current = view();
    if (!current)
        return;
    ScrollBarSkins::sb_posn(value);
    posn = sb_posn();

    // A hidden slider means that everything fits, so the view returns to offset 0. Otherwise, with
    // 800 to scroll, a position of 0.25 gives 200 on a vertical bar and 600 on a horizontal one.
    double place = 0;
    if (sb_slider->visible()) {
        const double scrollable = total() - viewLength(*current);
        place = scrollable * (_horizontal ? 1 - position() : position());
    }
    viewOffset(*current, place);
    writeView(*current);
}

double ScrollBar::along() const
{
    return mouseY() - trackstart();
}

void ScrollBar::destructor()
{
    ScrollBarSkins::destructor();
    // The stage and the target can outlive the bar, so neither their events nor a timer may call
    // it any more.
    for (const auto& each : {timer, timer0, timer1, delay})
        each->stop();
    Application::stage()->removeEventListeners(this);
    screenobj->removeEventListeners(this);
    for (ScrollBarStyle* part : parts())
        part->removeEventListeners(this);
    grefresh = nullptr;
}

}  // namespace widgets
