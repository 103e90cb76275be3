/*
 * Draws one data value as a filled X with a darker outline. The shape itself sits on the zero line
 * at the left end of its slot, and the figure is drawn inside it at the height of the value.
 */
#include "widgets/charts/Cross.h"

#include <cmath>

namespace widgets {

namespace {

constexpr double REACH = 5;
constexpr double HALF_WIDTH = 2;
constexpr double NOTCH = REACH - HALF_WIDTH;

}  // namespace

void Cross::drawcross(double s, double u, const Ref<Cell>& cell, double z, int k, Rgb c, bool, bool, bool)
{
    this->cell = cell;
    colour = c;
    slot = toInt32(s);
    // Screen y grows downwards, hence the minus sign: with u = 2 a value of 30 gives h = -60,
    // which is 60 pixels above the zero line.
    h = roundHalfUp(-(u * cellvalue(cell)));
    moveTo(k * s, z);
    const double x = std::trunc(bw * s);
    const double y = h;

    graphics().clear();
    graphics().lineStyle(1, Colour::darken(c));
    graphics().beginFill(c);
    drawPolygon(graphics(), {{x + REACH, y + NOTCH},
                             {x + NOTCH, y + REACH},
                             {x, y + HALF_WIDTH},
                             {x - NOTCH, y + REACH},
                             {x - REACH, y + NOTCH},
                             {x - HALF_WIDTH, y},
                             {x - REACH, y - NOTCH},
                             {x - NOTCH, y - REACH},
                             {x, y - HALF_WIDTH},
                             {x + NOTCH, y - REACH},
                             {x + REACH, y - NOTCH},
                             {x + HALF_WIDTH, y}});
    graphics().endFill();
}

}  // namespace widgets
