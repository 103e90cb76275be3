/*
 * Builds a gradient fill from a list that mixes colours with plain numbers.
 */
#include "zorcomponents/core/Background.h"

namespace zorcomponents {

Gradient backgroundGradient(const Colours& colours, const Rect& area)
{
    GradientBox box{area.width, area.height, GradientBox::DOWNWARD, area.x, area.y};
    // A third entry of 50 makes the box 50 by 50, still at the area's corner.
    if (colours.size() > 2)
        box.width = box.height = colours[2];
    if (colours.size() > 3)
        box.radians = toRadians(colours[3]);
    return {{{colours.at(0), 1, 0}, {colours.at(1), 1, 255}}, box, Gradient::Spread::REPEAT};
}

}  // namespace zorcomponents
