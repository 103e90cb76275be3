/*
 * Sizes the trough and traces one closed path for it, square on the left and rounded by `crnr` on
 * the right. The path first bounds the gradient fill and then is stroked again on a child sprite.
 */
#include "widgets/scrollbars/ScrollBarTrack.h"

#include <algorithm>

namespace widgets {

void ScrollBarTrack::construct(Sprite* screen, double xx, double yy, double heigt)
{
    screen->addChild(this);
    moveTo(xx, yy);
    _length = std::max(0.0, heigt - 2 * wdth);

    graphics().beginGradientFill(across(trough, wdth, _length));
    drawEdge(graphics());
    graphics().endFill();

    _edge = addNew<Sprite>();
    // The layer covers the track, so it is kept from being a pointer target itself; presses on the
    // track are what the slider listens for.
    _edge->mouseEnabled(false);
    drawEdge(_edge->graphics());
}

void ScrollBarTrack::drawEdge(Graphics& graphics) const
{
    outline(graphics, lindgr, wdth, _length);
    graphics.moveTo(0, 0);
    graphics.lineTo(wdth - crnr, 0);
    graphics.curveTo(wdth, 0, wdth, crnr);
    graphics.lineTo(wdth, _length - crnr);
    graphics.curveTo(wdth, _length, wdth - crnr, _length);
    graphics.lineTo(0, _length);
    graphics.lineTo(0, 0);
}

}  // namespace widgets
