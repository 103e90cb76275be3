/*
 * Draws a round page button as two sprites on one centre, an arrow in add blend and a disc in
 * subtract blend. construct() makes both and leaves them hidden. The arrow is drawn once, the disc
 * again at each change of the held state.
 */
#include "views/messages/PageButton.h"

#include "platform/display/Effects.h"

namespace views {

namespace {

constexpr Rgb COLOUR = 0x333333;
constexpr double DISTANCE = 40;
constexpr double RADIUS = 30;
constexpr double RING_INSIDE = 34;
constexpr double RING_OUTSIDE = 40;

// The arrow, from the centre.
constexpr double TIP = 14;
constexpr double BASE = 10;
constexpr double HALF_WIDTH = 18;

}  // namespace

void PageButton::construct(Direction direction)
{
    _direction = direction;
    _arrow = make<Sprite>();
    _arrow->blendMode(BlendMode::ADD);
    _arrow->graphics().beginFill(COLOUR);
    traceArrow(_arrow->graphics());
    _arrow->graphics().endFill();

    _disc = make<Sprite>();
    _disc->blendMode(BlendMode::SUBTRACT);
    // Gives the disc its first drawing; nothing else in construct() does.
    pressed(false);
    visible(false);
}

void PageButton::placeAround(Point centre)
{
    // Round a centre at y = 200, UP stands at 160 and DOWN at 240, so held rings of radius 40
    // would just touch.
    for (const auto& part : {_arrow, _disc})
        part->moveTo(centre.x, centre.y + static_cast<int>(_direction) * DISTANCE);
}

void PageButton::visible(bool value)
{
    _arrow->visible(value);
    _disc->visible(value);
}

void PageButton::pressed(bool value)
{
    Graphics& graphics = _disc->graphics();
    graphics.clear();
    graphics.beginFill(COLOUR);
    if (value) {
        graphics.drawCircle(0, 0, RING_OUTSIDE);
        graphics.drawCircle(0, 0, RING_INSIDE);
    }
    graphics.drawCircle(0, 0, RADIUS);
    traceArrow(graphics);
    graphics.endFill();
}

bool PageButton::isTargetOf(const Event& press) const
{
    const Sprite* target = press.target<Sprite>();
    return target == _arrow || target == _disc;
}

void PageButton::traceArrow(Graphics& graphics) const
{
    // For UP the sign is -1: the tip lies at y = -14 and the base at y = 10.
    const double sign = _direction;
    graphics.moveTo(0, sign * TIP);
    graphics.lineTo(HALF_WIDTH, -sign * BASE);
    graphics.lineTo(-HALF_WIDTH, -sign * BASE);
    graphics.lineTo(0, sign * TIP);
}

}  // namespace views
