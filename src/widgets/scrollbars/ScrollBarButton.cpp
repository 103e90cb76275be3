/*
 * Draws a square button in one of three looks and switches between them on pointer events.
 * Entering, leaving and pressing are heard on the button, but the release is heard on the stage,
 * because the pointer may have left the button by then. Only the look changes here; ScrollBar adds
 * its own listeners for the scrolling.
 */
#include "widgets/scrollbars/ScrollBarButton.h"

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"

namespace widgets {

namespace {

constexpr Point APEX{7.5, 5};
constexpr double BASE = 10;

}  // namespace

void ScrollBarButton::construct(Sprite* screen, double xx, double yy, bool up)
{
    _up = up;
    screen->addChild(this);
    moveTo(xx, yy);
    if (_up)
        scaleY(-1);
    pointerHeld();

    _arrow = addNew<Sprite>();
    // A press on the arrow must reach the button, whose listeners do the work.
    _arrow->mouseEnabled(false);
    Graphics& g = _arrow->graphics();
    g.beginFill(offcolour);
    g.moveTo(APEX.x, APEX.y);
    g.lineTo(APEX.x + arsz, BASE);
    g.lineTo(APEX.x - arsz, BASE);
    g.endFill();

    redraw(normal, linegr);
    addEventListener(PointerEvent::ENTER, this, &ScrollBarButton::mover);
    addEventListener(PointerEvent::LEAVE, this, &ScrollBarButton::mout);
    addEventListener(PointerEvent::DOWN, this, &ScrollBarButton::mdown);
}

void ScrollBarButton::redraw(const Pair& fillstyle, const Pair& linestyle)
{
    // Mirrored, the button turns its gradient over too; it keeps its first colour nearer the top of the bar.
    const Pair fill = _up ? Pair{fillstyle[1], fillstyle[0]} : fillstyle;
    Graphics& g = graphics();
    g.clear();
    g.beginGradientFill(along(fill, wdth, wdth));
    g.drawRect(0, 0, wdth, wdth);
    g.endFill();

    outline(g, linestyle, wdth, wdth);
    // In the button's own coordinates the line follows the top, the right side, the rounded corner
    // and the bottom, and leaves the left side open.
    g.moveTo(0, 0);
    g.lineTo(wdth, 0);
    g.lineTo(wdth, wdth - crnr);
    g.curveTo(wdth, wdth, wdth - crnr, wdth);
    g.lineTo(0, wdth);
}

void ScrollBarButton::mover()
{
    if (pointerHeld())
        mdown();
    else
        redraw(rollov, linacr);
}

void ScrollBarButton::mout()
{
    // Leaving while held also restores the normal look, and entering again still held presses it
    // anew.
    redraw(normal, linegr);
}

void ScrollBarButton::mdown()
{
    redraw(active, lindgr);
    Application::stage()->addEventListener(PointerEvent::UP, this, &ScrollBarButton::mup);
}

void ScrollBarButton::mup()
{
    Application::stage()->removeEventListener(PointerEvent::UP, this, &ScrollBarButton::mup);
    redraw(normal, linegr);
}

void ScrollBarButton::destructor()
{
    Application::stage()->removeEventListeners(this);
    removeEventListeners(this);
}

}  // namespace widgets
