/*
 * Reports the tag's size less the padding on both sides: a width of 30 with gaps of 10 gives 10. A
 * size that is not a number counts as 0.
 */
#include "zorcomponents/controls/UISpacer.h"

namespace zorcomponents {

void UISpacer::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    ZorSprite::construct(screen, attributes);
    _width = numberAttribute(xml, "width", 0);
    _height = numberAttribute(xml, "height", 0);
}

double UISpacer::theWidth() const
{
    return _width - 2 * _attributes.paddingH();
}

double UISpacer::theHeight() const
{
    return _height - 2 * _attributes.paddingV();
}

}  // namespace zorcomponents
