/*
 * Paints the inherited colour or skin over a cell widened by its paddings, from construct and
 * layout alone, since drawComponent is overridden to do nothing.
 */
#include "extendedZorness/pictures/UISkin.h"

namespace extendedZorness {

void UISkin::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UIImage9::construct(screen, xml, attributes);
    includeInLayout(false);
    clickable(false);
    mouseEnabled(false);
    mouseChildren(false);
    drawSkin();
}

void UISkin::layout(const Attributes& attributes)
{
    _attributes = attributes;
    drawSkin();
}

void UISkin::drawSkin()
{
    cover(cell().inflated(_attributes.paddingH(), _attributes.paddingV()));
}

}  // namespace extendedZorness
