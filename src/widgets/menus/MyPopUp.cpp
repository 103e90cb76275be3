/*
 * Runs a small square control that opens a popup below itself and closes it again. A press toggles
 * the popup and waits for the pointer to be released or to leave; after that the stage is watched
 * for a release elsewhere, which starts a one-shot timer, and its tick closes the popup. Opening
 * from code through showpopup joins the same sequence. Listeners of the control are told of the
 * visibility after a press and after the timer.
 */
#include "widgets/menus/MyPopUp.h"

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "platform/time/Timer.h"
#include "widgets/overlay/Cursor.h"
#include "widgets/overlay/MyEvent.h"

namespace widgets {

void MyPopUp::construct(Sprite* screen, double xx, double yy, DisplayObject* popup, std::optional<std::string> hint,
                        bool dontmove)
{
    _popup = Ref(popup);
    this->hint = std::move(hint);
    this->dontmove = dontmove;
    if (screen)
        screen->addChild(this);
    moveTo(xx, yy);
    handPointer(true);
    redraw();

    delay = make<Timer>(CLOSING, 1);
    delay->addEventListener(Timer::TICK, this, &MyPopUp::invisible);
    addEventListener(PointerEvent::DOWN, this, &MyPopUp::mousedown);
    addEventListener(PointerEvent::ENTER, this, &MyPopUp::mouseover);
    addEventListener(PointerEvent::LEAVE, this, &MyPopUp::mouseout);
}

void MyPopUp::redraw()
{
    drawFace(std::nullopt);
}

void MyPopUp::newcolour(Rgb colour)
{
    drawFace(colour);
}

void MyPopUp::drawFace(std::optional<Rgb> fill)
{
    graphics().clear();
    graphics().lineStyle(1, EDGE);
    // Without a colour the square is still filled, only at alpha 0, so its inside and not just its
    // outline is painted.
    graphics().beginFill(fill.value_or(Colour::BLACK), fill ? 1 : 0);
    graphics().drawRect(0, 0, SIZE, SIZE);
    graphics().endFill();
}

bool MyPopUp::popupShown() const
{
    // Asks the display tree rather than _isvisible, which records only this control's own last
    // change and misses a popup removed by other code.
    return _popup && _popup->parent().as<Cursor>() && _popup->visible();
}

void MyPopUp::show()
{
    // The popup's position is the control's lower left corner in stage coordinates.
    const Point corner = localToGlobal({0, height()});
    Cursor::infront(stage(), _popup, corner, dontmove);
    _isvisible = true;
}

void MyPopUp::hide()
{
    Cursor::infront(stage());
    _isvisible = false;
}

void MyPopUp::watchRelease()
{
    addEventListener(PointerEvent::UP, this, &MyPopUp::mouseup);
    addEventListener(PointerEvent::LEAVE, this, &MyPopUp::mouseup);
}

void MyPopUp::mousedown()
{
    watchRelease();
    if (const auto onStage = stage()) {
        if (hint)
            Cursor::delayhint(onStage);
        if (popupShown())
            hide();
        else
            show();
    }
    dispatchEvent(MyEvent(VISIBLE, _isvisible));
}

void MyPopUp::showpopup()
{
    watchRelease();
    if (stage())
        show();
}

void MyPopUp::mouseup()
{
    // Whichever comes first, release or leaving, ends the press, so both listeners go and this
    // runs once for each press.
    removeEventListener(PointerEvent::UP, this, &MyPopUp::mouseup);
    removeEventListener(PointerEvent::LEAVE, this, &MyPopUp::mouseup);
    Application::stage()->addEventListener(PointerEvent::UP, this, &MyPopUp::stagemouseup);
}

void MyPopUp::stagemouseup(const Event& release)
{
    const auto target = release.target<DisplayObject>();
    // A release on the control or its direct child keeps the stage listener waiting. One on the
    // bare stage counts as elsewhere, and so does one inside the popup, which hangs under the
    // cursor layer.
    const bool onControl = target && !target.as<Stage>() && (target == this || target->parent() == this);
    if (onControl)
        return;
    Application::stage()->removeEventListener(PointerEvent::UP, this, &MyPopUp::stagemouseup);
    delay->restart();
}

void MyPopUp::invisible()
{
    // The popup may have gone during the delay, so this is checked again; the event is sent either
    // way.
    if (stage() && popupShown())
        hide();
    dispatchEvent(MyEvent(VISIBLE, false));
}

void MyPopUp::mouseover()
{
    if (hint)
        Cursor::delayhint(stage(), *hint);
}

void MyPopUp::mouseout()
{
    if (hint)
        Cursor::delayhint(stage());
}

void MyPopUp::destructor()
{
    // Stopped first so that no late tick calls back into a control being taken down.
    delay->stop();
    Application::stage()->removeEventListeners(this);
    removeEventListener(PointerEvent::UP, this, &MyPopUp::mouseup);
    removeEventListener(PointerEvent::LEAVE, this, &MyPopUp::mouseup);
    // A popup that has since been given another parent is left where it is.
    if (_popup && _popup->parent().as<Cursor>())
        _popup->removeFromParent();
    _isvisible = false;
}

}  // namespace widgets
