/*
 * Moves the slider and the view in answer to the pointer, the wheel and events from the target.
 * Slider presses, end buttons and the wheel end in sb_posn, which carries the view along, whereas
 * drags over the target and focus requests change the view through moveView and let reset place
 * the slider. Of the repeating timers, timer0 eases the slider, timer1 repeats button steps once
 * delay has run out, and timer scrolls during a drag.
 */
#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "platform/time/Timer.h"
#include "widgets/overlay/MyEvent.h"
#include "widgets/scrollbars/ScrollBar.h"
#include "widgets/scrollbars/ScrollBarRefresh.h"

#include <algorithm>
#include <cmath>

namespace widgets {

void ScrollBar::startslide(const Event& press)
{
    if (!view())
        return;
    Application::stage()->addEventListener(PointerEvent::UP, this, &ScrollBar::stopslide);
    const int c = toInt32(along());
    // Keeps the grabbed point under the pointer: a press at 50 on a slider at 30 gives offset 20.
    // On the track the nearer end of the slider goes to the pointer, so a press at 90 with a
    // slider 20 high gives target 70.
    if (press.currentTarget<DisplayObject>() == sb_slider)
        offset = c - sb_posn();
    else
        offset = c < sb_posn() ? 0 : toInt32(sb_slider->height());
    mouseisdown = true;
    timer0->start();
}

void ScrollBar::stopslide()
{
    Application::stage()->removeEventListener(PointerEvent::UP, this, &ScrollBar::stopslide);
    // timer0 runs on until adjust reaches the last target and stops it.
    mouseisdown = false;
}

// The ease is not capped per tick: each tick covers two-thirds of what remains, so a press far along a long track
// still brings the slider there within a few ticks instead of crawling at a fixed speed.
void ScrollBar::adjust()
{
    if (mouseisdown)
        target = toInt32(along()) - offset;
    target = std::max(0, std::min(target, range()));
    const double move = (target - posn) / EASE;
    // The last step snaps to the target, since cutting to whole units could stop one short. From 0
    // to 100 the positions are 66, 88, 96, 98, 99 and 100.
    if (std::abs(move) < 1) {
        posn = target;
        if (!mouseisdown)
            timer0->stop();
    } else {
        posn = toInt32(posn + move);
    }
    sb_posn(posn);
}

void ScrollBar::moveit(const Event& event)
{
    if (event.type() == PointerEvent::ENTER && !pointerHeld())
        return;
    mystep = event.currentTarget<DisplayObject>() == sb_upbtn ? -STEP : STEP;
    sb_posn(sb_posn() + mystep);

    const auto stage = Application::stage();
    stage->addEventListener(PointerEvent::UP, this, &ScrollBar::stopmoving);
    for (const auto& button : {sb_upbtn, sb_downbtn})
        button->addEventListener(PointerEvent::LEAVE, this, &ScrollBar::stopmoving);
    // Repeats left from an earlier press end here, and the new press waits the full DELAY before
    // its own begin.
    timer1->stop();
    delay->restart();
}

void ScrollBar::startRepeating()
{
    if (pointerHeld())
        timer1->start();
}

void ScrollBar::repeatStep()
{
    sb_posn(sb_posn() + mystep);
}

void ScrollBar::stopmoving()
{
    Application::stage()->removeEventListener(PointerEvent::UP, this, &ScrollBar::stopmoving);
    for (const auto& button : {sb_upbtn, sb_downbtn})
        button->removeEventListener(PointerEvent::LEAVE, this, &ScrollBar::stopmoving);
    delay->stop();
    timer1->stop();
}

void ScrollBar::mousewheel(const Event& event)
{
    sb_posn(sb_posn() - event.as<PointerEvent>().delta());
}

void ScrollBar::startdrag(const MyEvent& event)
{
    grefresh = event.parameters()[0].object<ScrollBarRefresh>();
    timer->start();
}

void ScrollBar::stopdrag()
{
    timer->stop();
}

void ScrollBar::tick()
{
    if (auto current = view()) {
        // The pointer against the target where it stands on the stage, in the units of its size.
        const Ref<DisplayObject> frame =
            screenobj->parent() ? Ref<DisplayObject>(screenobj->parent()) : Application::stage();
        const double px = frame->mouseX() - screenobj->x();
        const double py = frame->mouseY() - screenobj->y();
        const double extent = _horizontal ? screenobj->width() : screenobj->height();
        const double p = _horizontal ? px : py;
        const double base = _horizontal ? limx / step : limy / step;
        const double cap = _horizontal ? limx : limy;

        // Within 20 of an edge or beyond it, the view moves faster the farther out the pointer is.
        // On a vertical bar base is 128 / 8 = 16, so p at 5 gives -(16 + 15) = -31, and a tick
        // moves at most 16 + 128 = 144.
        double change = 0;
        if (p < scrollmargin)
            change = -(base + std::min(cap, scrollmargin - p));
        else if (p > extent - scrollmargin)
            change = base + std::min(cap, p - (extent - scrollmargin));
        moveView(*current, change);
    }
    if (grefresh)
        (*grefresh)();
}

// Only the offset along the bar moves: a horizontal bar leaves the view's y to whatever scrolls it vertically.
void ScrollBar::focus(const MyEvent& event)
{
    auto current = view();
    const auto object = event.parameters()[0].object<DisplayObject>();
    if (!current || !object)
        return;

    Rect bounds = object->getBounds(screenobj->parent().get());
    double ox = bounds.x - screenobj->x();
    double oy = bounds.y - screenobj->y();
    // A given offset narrows the request to one point, so the object's size along that axis no
    // longer counts.
    if (const Value& dx = event.parameters()[1]; !dx.isNone()) {
        ox += dx.number();
        bounds.width = 0;
    }
    if (const Value& dy = event.parameters()[2]; !dy.isNone()) {
        oy += dy.number();
        bounds.height = 0;
    }

    const double margin = _horizontal ? scrollmargin : FOCUS_MARGIN;
    const double place = _horizontal ? ox : oy;
    const double size = _horizontal ? bounds.width : bounds.height;
    const double extent = _horizontal ? screenobj->width() : screenobj->height();
    // On a vertical bar with an extent of 300, an object at 290 and 20 high gives 310 - 268 = 42,
    // and one at 10 gives -22.
    double change = 0;
    if (place < margin)
        change = -(margin - place);
    else if (place + size > extent - margin)
        change = place + size - (extent - margin);
    moveView(*current, change);
}

void ScrollBar::moveView(Rect view, double change)
{
    // A drag tick with the pointer between the margins ends here and leaves view and slider
    // untouched.
    if (change == 0)
        return;
    viewOffset(view, viewOffset(view) + change);
    writeView(view);
    reset();
}

}  // namespace widgets
