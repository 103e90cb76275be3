/*
 * Draws the slider and changes its colours with the pointer. Entering and leaving redraw it while
 * it is at rest; a press sets `_pressed` and puts a release listener on the stage, and mup() takes
 * that listener off and restores the resting look. Setting the height goes through the same
 * redraw().
 */
#include "widgets/scrollbars/ScrollBarSlider.h"

#include "base/Number.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"

#include <cmath>

namespace widgets {

namespace {

constexpr double EDGE = 1;
constexpr double GRIP_LEFT = 5;
constexpr double GRIP_WIDTH = 5;
constexpr double GRIP_PITCH = 2;
constexpr double TOP_CURVE = 10;
constexpr double BOTTOM_CURVE = 11;
constexpr DropShadow SHADOW{.distance = 3, .angle = 60, .colour = 0x999999};

}  // namespace

void ScrollBarSlider::construct(Sprite* screen, double xx, double yy)
{
    screen->addChild(this);
    moveTo(xx, yy);
    filters({SHADOW});
    redraw(normal, linegr, midcolour);
    addEventListener(PointerEvent::ENTER, this, &ScrollBarSlider::mover);
    addEventListener(PointerEvent::LEAVE, this, &ScrollBarSlider::mout);
    addEventListener(PointerEvent::DOWN, this, &ScrollBarSlider::mdown);
}

void ScrollBarSlider::height(double value)
{
    // NaN and infinity become 0, as do negative lengths, so the drawing below gets a finite size.
    _length = std::isfinite(value) ? std::max(0.0, roundHalfUp(value)) : 0;
    redraw(normal, linegr, midcolour);
}

void ScrollBarSlider::redraw(const Pair& fillstyle, const Pair& linestyle, Rgb mcolour)
{
    const double right = wdth - EDGE;
    Graphics& g = graphics();
    g.clear();
    outline(g, linestyle, wdth, _length);
    g.beginGradientFill(along(fillstyle, wdth, _length));
    g.moveTo(EDGE, 0);
    g.lineTo(TOP_CURVE, 0);
    g.curveTo(right, 0, right, crnr);
    g.lineTo(right, _length - crnr);
    g.curveTo(right, _length, BOTTOM_CURVE, _length);
    g.lineTo(EDGE, _length);
    g.lineTo(EDGE, 0);
    g.endFill();

    // Without this the grip bars would be stroked with the outline's line style as well.
    g.noLine();
    // The bars lie two pixels apart around the middle: a length of 100 puts them at 46, 48, 50, 52
    // and 54.
    for (int bar = -2; bar <= 2; ++bar)
        g.fillRect(mcolour, {GRIP_LEFT, std::floor(_length / 2 + bar * GRIP_PITCH), GRIP_WIDTH, 1});
}

void ScrollBarSlider::mover()
{
    if (!_pressed)
        redraw(rollov, linacr, oncolour);
}

void ScrollBarSlider::mout()
{
    if (!_pressed)
        redraw(normal, linegr, midcolour);
}

void ScrollBarSlider::mdown()
{
    _pressed = true;
    redraw(active, lindgr, midcolour);
    // The release is awaited on the stage because the pointer may have left the slider by then.
    Application::stage()->addEventListener(PointerEvent::UP, this, &ScrollBarSlider::mup);
}

void ScrollBarSlider::mup()
{
    Application::stage()->removeEventListener(PointerEvent::UP, this, &ScrollBarSlider::mup);
    _pressed = false;
    redraw(normal, linegr, midcolour);
}

void ScrollBarSlider::destructor()
{
    // A slider destroyed while pressed still has its release listener on the stage, apart from
    // those on itself.
    Application::stage()->removeEventListeners(this);
    removeEventListeners(this);
}

}  // namespace widgets
