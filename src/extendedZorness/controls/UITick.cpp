/*
 * Fills a tick as one six-point polygon, redrawn from the stored colour and stroke whenever the
 * colour changes.
 */
#include "extendedZorness/controls/UITick.h"

namespace extendedZorness {

namespace {

/// Where the short arm starts, and where the two arms meet.
constexpr double ARM_TOP = 10;
constexpr Point ELBOW{6, 16};

}  // namespace

void UITick::construct(Sprite* container, double xx, double yy, Rgb colour, bool heavy)
{
    // Colour and stroke must be set before `draw`, which reads both.
    _colour = colour;
    _stroke = heavy ? HEAVY_STROKE : STROKE;
    mouseEnabled(false);
    mouseChildren(false);
    draw();
    container->addChild(this);
    moveTo(xx, yy);
}

void UITick::colour(Rgb value)
{
    _colour = value;
    draw();
}

void UITick::draw()
{
    // The stroke is measured straight down, not across the arms: with 4 the elbow spans y 16 to
    // 20.
    const double w = _stroke;
    Graphics& shape = graphics();
    shape.clear();
    shape.beginFill(_colour);
    shape.moveTo(0, ARM_TOP);
    shape.lineTo(0, ARM_TOP + w);
    shape.lineTo(ELBOW.x, ELBOW.y + w);
    shape.lineTo(WIDTH, w);
    shape.lineTo(WIDTH, 0);
    shape.lineTo(ELBOW.x, ELBOW.y);
    shape.lineTo(0, ARM_TOP);
    shape.endFill();
}

}  // namespace extendedZorness
