/*
 * Draws the arrow as two open strokes, the head and then the shaft with its bevelled turn to the
 * right, in the state's colour on the bare background.
 */
#include "korbalt/GoBack.h"

namespace korbalt {

void GoBack::drawButton(Rgb colour)
{
    const Point tip{CENTRE.x, CENTRE.y - RADIUS};
    const double barbY = tip.y + 0.7 * RADIUS;
    const double tailY = CENTRE.y + RADIUS;

    drawBlank();
    stroke(3, colour);
    graphics().moveTo(tip.x - RADIUS, barbY);
    graphics().lineTo(tip.x, tip.y);
    graphics().lineTo(tip.x + RADIUS, barbY);

    graphics().moveTo(tip.x, tip.y);
    graphics().lineTo(tip.x, tailY - CURVE);
    graphics().lineTo(tip.x + CURVE, tailY);
    graphics().lineTo(tip.x + RADIUS + EXTRA, tailY);
}

}  // namespace korbalt
