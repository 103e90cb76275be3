/*
 * Builds the icon in layers, each covering part of the one before: disc, ring, a band in the
 * disc's colour, then the arrowheads.
 */
#include "korbalt/RefreshButton.h"

namespace korbalt {

void RefreshButton::drawButton(Rgb colour)
{
    drawBlank();
    drawDisc(colour, 2 * RADIUS);

    // Two circles in one fill leave a ring.
    graphics().beginFill(COLOUR);
    graphics().drawCircle(CENTRE.x, CENTRE.y, RADIUS + 1);
    graphics().drawCircle(CENTRE.x, CENTRE.y, RADIUS - 1);
    // The band spans x 10 to 30 and y 20 to 26, wider than the ring's 12 to 28, so it cuts both
    // sides.
    graphics().fillRect(colour, {SIDE, CENTRE.y - GAP, SENSOR_WIDTH - 2 * SIDE, 2 * GAP});

    stroke(Graphics::HAIRLINE, COLOUR);
    // The heads reach into the band, so they must follow it.
    drawArrowhead({11, 21}, {15, 15}, {18, 19});
    drawArrowhead({28, 25}, {24, 31}, {21, 27});
    if (_alt)
        drawAltMarks();
}

void RefreshButton::drawArrowhead(Point one, Point two, Point three)
{
    graphics().beginFill(COLOUR);
    graphics().moveTo(one.x, one.y);
    for (Point corner : {two, three, one})
        graphics().lineTo(corner.x, corner.y);
    graphics().endFill();
}

void RefreshButton::drawAltMarks()
{
    stroke(1, COLOUR);
    graphics().moveTo(8, 27);
    graphics().lineTo(32, 3);
    graphics().beginFill(COLOUR);
    // The dot sits on the midpoint of the slanted line, (20, 15).
    graphics().drawCircle(CENTRE.x, 15, INNER);
    graphics().endFill();
}

}  // namespace korbalt
