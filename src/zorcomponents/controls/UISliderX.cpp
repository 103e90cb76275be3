/*
 * Sets up a slider from its tag and lets it take the cell's width when the attributes ask for
 * that.
 */
#include "zorcomponents/controls/UISliderX.h"

namespace zorcomponents {

void UISliderX::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UISlider::construct(screen, attributes.x, attributes.y, attributes.backgroundColours(), xml.isTrue("alt"),
                        attributes.style7());
    UISliderX::layout(attributes);
    // Text that is not a number keeps the 0.5 set by the base class.
    if (xml.has("value"))
        value(numberAttribute(xml, "value", _value));
}

void UISliderX::layout(const Attributes& attributes)
{
    UISlider::layout(attributes);
    if (attributes.fillH())
        fixwidth(attributes.widthH());
}

}  // namespace zorcomponents
