/*
 * Builds a panel from its own background and three child layers, and repaints them together. A
 * redraw first enforces the minimum size, then runs the resize hook if the size has changed, and
 * only then paints, so subclasses lay out their content for the size about to be drawn.
 */
#include "widgets/charts/SimplePalette.h"

#include <algorithm>

namespace widgets {

void SimplePalette::construct(Sprite* container, double x, double y)
{
    container->addChild(this);
    moveTo(x, y);
    hitregion = addNew<Sprite>();
    edge = addNew<Sprite>();
    band = addNew<Sprite>();
    redraw(lcolour);
}

void SimplePalette::redraw(Rgb colour)
{
    wdth = std::max(wdth, minsize);
    hght = std::max(hght, minsize);
    // The last size starts at 0 by 0, so the first redraw runs resize too.
    if (wdth != lastw || hght != lasth)
        resize(wdth, hght);
    lastw = wdth;
    lasth = hght;

    const bool clear = fillcolour == TRANSPARENT;
    const double opacity = clear ? 0 : 1;
    // The value for no colour is wider than 24 bits; masking leaves plain white, which the opacity
    // of 0 then hides.
    const Rgb fill = fillcolour & 0xFFFFFF;
    const GradientBox box{.width = double(wdth), .height = double(hght), .radians = PI / 4};
    graphics().clear();
    graphics().beginGradientFill(
        {.stops = {{fill, opacity, 0}, {Colour::lighten(fill, GRADIENT_LIGHTENING), opacity, 255}}, .box = box});
    graphics().drawRect(0, 0, wdth, hght);
    graphics().endFill();

    hitregion->graphics().clear();
    hitregion->graphics().fillRect(Colour::BLACK, {0, 0, double(wdth), double(hght)}, 0);

    edge->graphics().clear();
    edge->graphics().lineStyle(Graphics::HAIRLINE, colour, opacity);
    edge->graphics().drawRect(0, 0, wdth, hght);

    band->graphics().clear();
    band->graphics().beginFill(Colour::BLACK, 0);
    // The inner rectangle is the hole of the ring: with a margin of 2 the ring reaches from 2
    // pixels outside the border to 2 inside.
    band->graphics().drawRect(-margin, -margin, wdth + 2 * margin, hght + 2 * margin);
    band->graphics().drawRect(margin, margin, wdth - 2 * margin, hght - 2 * margin);
    band->graphics().endFill();
}

// Nothing is repainted here. The fill shows at the next redraw, whereas the frame takes the colour
// passed to that call.
void SimplePalette::customcolours(std::uint32_t marker, std::uint32_t line, std::uint32_t fill)
{
    markercolour = marker;
    lcolour = line;
    fillcolour = fill;
}

void SimplePalette::resize(int, int) {}

void SimplePalette::destructor()
{
    removeFromParent();
}

}  // namespace widgets
