/*
 * Draws one value as a horizontal rectangle that starts on the zero line. Each call sets
 * everything anew, so a bar can be used again for another cell.
 */
#include "widgets/charts/HBar.h"

namespace widgets {

namespace {

constexpr double BEVEL_SHARE = 0.25;
constexpr double EDGE_OPACITY = 0.6;
constexpr Rgb SHADOW_COLOUR = 0x999999;
constexpr double SHADOW_DISTANCE = 2;

}  // namespace

void HBar::drawbar(double u, double s, const Ref<Cell>& cell, double x0, int k, Rgb c, bool threed, bool, bool)
{
    this->cell = cell;
    colour = c;
    // Negative values give a negative h, and the rectangle then extends to the left of the zero
    // line.
    h = roundHalfUp(u * cellvalue(cell));
    moveTo(x0, k * s);
    const double thickness = bw * s;

    graphics().clear();
    graphics().lineStyle(Graphics::HAIRLINE, Colour::darken(c));
    graphics().beginFill(c);
    drawPolygon(graphics(), {{0, 0}, {h, 0}, {h, thickness}, {0, thickness}});
    graphics().endFill();

    if (!threed) {
        // A reused bar may still carry the filters of an earlier 3-D drawing, so the flat look has
        // to remove them.
        filters({});
        return;
    }
    filters({InnerBevel{.distance = thickness * BEVEL_SHARE,
                        .angle = 90,
                        .highlightColour = Colour::WHITE,
                        .highlightAlpha = EDGE_OPACITY,
                        .shadowColour = Colour::BLACK,
                        .shadowAlpha = EDGE_OPACITY},
             DropShadow{.distance = SHADOW_DISTANCE, .angle = 45, .colour = SHADOW_COLOUR}});
}

}  // namespace widgets
