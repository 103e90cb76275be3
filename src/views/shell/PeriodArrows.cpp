/*
 * Draws up to two arrows in a fixed press area and turns a tap on either half into an event on the
 * screen. The flags kept by the last draw decide both what is seen and which half answers, and a
 * separate mask shape cuts off what scrolls above the view.
 */
#include "views/shell/PeriodArrows.h"

#include "platform/input/InputEvents.h"
#include "views/shell/SlideOutNavigation.h"

namespace views {

namespace {

constexpr Rect PRESS_AREA{0, 0, 100, 40};
constexpr Rgb PRESS_AREA_COLOUR = 0xFFFF00;
constexpr Rgb ARROW_COLOUR = 0x9999CC;

/// Reaches past any screen below and beside the view's top.
constexpr double FAR = 1e6;

/// How far an arrow's tip and its base stand from its side of the area.
constexpr double TIP = 15;
constexpr double BASE = 35;
constexpr double HALF_HEIGHT = 5;

}  // namespace

void PeriodArrows::construct(Sprite* screen)
{
    _screen = screen;
    blendMode(BlendMode::ADD);
    addEventListener(PointerEvent::DOWN, this, &PeriodArrows::mouseDown);
    draw(true, true);
}

void PeriodArrows::draw(bool back, bool forward)
{
    _back = back;
    _forward = forward;

    graphics().clear();
    graphics().fillRect(PRESS_AREA_COLOUR, PRESS_AREA, 0);
    if (back)
        drawArrow(TIP, BASE);
    // Mirrored from the right edge: the tip stands at 100 - 15 = 85 and the base at 100 - 35 = 65,
    // against 15 and 35 for the back arrow.
    if (forward)
        drawArrow(PRESS_AREA.width - TIP, PRESS_AREA.width - BASE);
}

void PeriodArrows::viewTop(double y)
{
    // The mask is made once and redrawn with each new top, so arrows that never get a top stay
    // unmasked.
    if (!_view) {
        _view = make<Shape>();
        mask(_view.get());
    }
    _view->graphics().clear();
    _view->graphics().fillRect(Colour::BLACK, {-FAR, y, 2 * FAR, 2 * FAR});
}

void PeriodArrows::drawArrow(double tipX, double baseX)
{
    const double middle = PRESS_AREA.centre().y;
    graphics().beginFill(ARROW_COLOUR);
    graphics().moveTo(tipX, middle);
    graphics().lineTo(baseX, middle - HALF_HEIGHT);
    graphics().lineTo(baseX, middle + HALF_HEIGHT);
    graphics().endFill();
}

void PeriodArrows::mouseDown()
{
    _press.arm({this, &PeriodArrows::mouseUp});
}

void PeriodArrows::mouseUp(const Event& release)
{
    if (!fellOn(release, this))
        return;

    // The area splits at x = 50, and a release at exactly 50 counts as left.
    const bool onRight = mouseX() > PRESS_AREA.centre().x;
    if (onRight && _forward)
        _screen->dispatchEvent(SlideOutNavigation::ARROW_FORWARD);
    else if (!onRight && _back)
        _screen->dispatchEvent(SlideOutNavigation::ARROW_BACK);
}

}  // namespace views
