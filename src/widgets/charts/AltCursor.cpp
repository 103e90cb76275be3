/*
 * Draws a small filled arrow with a darker edge and a drop shadow, its tip at the origin.
 */
#include "widgets/charts/AltCursor.h"

#include "widgets/charts/GraphShape.h"

namespace widgets {

namespace {

constexpr double SHADOW_DISTANCE = 2;

}  // namespace

void AltCursor::construct(Rgb colour)
{
    // Otherwise the arrow, lying under the pointer, could take mouse events from the shape below.
    mouseEnabled(false);
    mouseChildren(false);
    graphics().lineStyle(Graphics::HAIRLINE, Colour::darken(colour));
    graphics().beginFill(colour);
    drawPolygon(graphics(), {{0, 0}, {0, 12}, {3, 10}, {6, 16}, {9, 15}, {6, 8}, {10.5, 8}});
    graphics().endFill();
    filters({DropShadow{.distance = SHADOW_DISTANCE, .angle = 45, .colour = Colour::BLACK}});
}

}  // namespace widgets
