/*
 * Draws the vector shapes of floating buttons into sprites that the caller owns. Each public
 * function clears the sprite's graphics first, so it can be called again for a new colour or
 * state. The page button and its arrow share one triangle, which makes the arrow fit the hole in
 * the disc.
 */
#include "extendedZorness/scrollers/GridButtons.h"

#include "platform/display/Sprite.h"

namespace extendedZorness {

namespace {

constexpr double ARROW = 10;
constexpr double CURVE = 5;
constexpr double RADIUS = 12;

constexpr Rgb BUTTON_COLOUR = 0x333333;
constexpr Rgb ARROW_COLOUR = 0x333333;
constexpr double PAGE_BUTTON_RADIUS = 30;
constexpr double RING_WIDTH = 6;
constexpr double ARROW_SIZE = 20;

/// The point is at the same height whatever the box's, so that an inset outline stays parallel to the outer one.
void buttonShape(Graphics& graphics, const Rect& box)
{
    constexpr double TIP = EditButtonLook::BUTTON_HEIGHT / 2;

    // The outline starts and ends at the tip. For the outer box, which begins at 20, that is 20 +
    // 18 = 38, level with the centre of the knob.
    graphics.moveTo(box.x, box.y + TIP);
    graphics.lineTo(box.x + CURVE, box.y + TIP / 2);
    graphics.curveTo(box.x + ARROW, box.y, box.x + ARROW + CURVE, box.y);
    graphics.lineTo(box.right(), box.y);
    graphics.lineTo(box.right(), box.bottom());
    graphics.lineTo(box.x + ARROW + CURVE, box.bottom());
    graphics.curveTo(box.x + ARROW, box.bottom(), box.x + CURVE, box.bottom() - TIP / 2);
    graphics.lineTo(box.x, box.y + TIP);
}

Gradient editButtonGradient(Rgb top, Rgb middle, Rgb bottom)
{
    // The gradient box starts below the upper margin, so the colours run over the 36 visible
    // pixels and not over the full height.
    return {{{top, 1, 0}, {middle, 1, 128}, {bottom, 1, 255}},
            {EditButtonLook::BUTTON_WIDTH, EditButtonLook::BUTTON_HEIGHT, GradientBox::DOWNWARD, 0,
             EditButtonLook::SENSOR}};
}

void triangle(Graphics& graphics, PageButtonLook::Direction direction)
{
    // The sign flips the triangle: UP has its tip at y -14 and its base at 10, DOWN its tip at 14
    // and its base at -10.
    const double size = direction == PageButtonLook::Direction::UP ? ARROW_SIZE : -ARROW_SIZE;
    graphics.moveTo(0, -0.7 * size);
    graphics.lineTo(0.9 * ARROW_SIZE, size / 2);
    graphics.lineTo(-0.9 * ARROW_SIZE, size / 2);
}

}  // namespace

void EditButtonLook::makeEditButton(Sprite& button, Rgb colour)
{
    const Rgb dark = Colour::darken(colour);
    const Rgb light = Colour::lighten(colour);
    Graphics& graphics = button.graphics();
    graphics.clear();
    // The transparent fill covers the full 40 by 76, which makes the margins part of the button's
    // touch area.
    graphics.fillRect(Colour::BLACK, {0, 0, BUTTON_WIDTH, HEIGHT}, 0);

    graphics.beginFill(dark);
    buttonShape(graphics, {0, SENSOR, BUTTON_WIDTH, BUTTON_HEIGHT});
    graphics.beginGradientFill(editButtonGradient(light, dark, dark));
    // The inner shape starts one pixel further in and ends half a pixel higher, so the dark shape
    // beneath shows as an edge on the left, top and bottom.
    buttonShape(graphics, {1, SENSOR + 1, BUTTON_WIDTH - 1, BUTTON_HEIGHT - 1.5});
    graphics.beginGradientFill(editButtonGradient(dark, dark, light));
    // The knob's gradient runs from dark to light, against that of the tab, which sets it off.
    graphics.drawCircle((BUTTON_WIDTH + CURVE) / 2, HEIGHT / 2, RADIUS);
    graphics.endFill();
}

void PageButtonLook::pageButton(Sprite& button, Direction direction, bool pressed)
{
    Graphics& graphics = button.graphics();
    graphics.clear();
    graphics.beginFill(BUTTON_COLOUR);
    // Overlapping shapes within one fill cancel out. The circles of 40 and 34 leave a ring 6 wide,
    // the disc of 30 lies inside it, and the triangle cuts a hole in the disc.
    if (pressed) {
        graphics.drawCircle(0, 0, PAGE_BUTTON_SENSOR_RADIUS);
        graphics.drawCircle(0, 0, PAGE_BUTTON_SENSOR_RADIUS - RING_WIDTH);
    }
    graphics.drawCircle(0, 0, PAGE_BUTTON_RADIUS);
    triangle(graphics, direction);
    graphics.endFill();
    button.blendMode(BlendMode::SUBTRACT);
}

void PageButtonLook::drawArrow(Sprite& arrow, Direction direction)
{
    Graphics& graphics = arrow.graphics();
    graphics.clear();
    graphics.beginFill(ARROW_COLOUR);
    triangle(graphics, direction);
    graphics.endFill();
    arrow.blendMode(BlendMode::ADD);
}

}  // namespace extendedZorness
