/*
 * Builds a button from its XML element and the attributes of its cell, then stretches it in the
 * directions that the cell asks to have filled. Later layouts repeat only the stretching.
 */
#include "zorcomponents/controls/UIButtonX.h"

#include "zorcomponents/controls/UILabelX.h"

namespace zorcomponents {

void UIButtonX::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    UIButton::construct(screen, attributes.x, attributes.y, contentOf(xml), attributes.colour(),
                        attributes.backgroundColours(), xml.isTrue("alt"), attributes.style7());
    if (xml.has("skin"))
        skin(xml.attribute("skin"));
    // The qualified call runs this class's version even when a subclass overrides layout.
    UIButtonX::layout(attributes);
    if (xml.has("curve"))
        curve(numberAttribute(xml, "curve", _curve));
    setGoTo(xml.attribute("goTo"), xml.attribute("transition"));
}

void UIButtonX::layout(const Attributes& attributes)
{
    UIButton::layout(attributes);
    if (attributes.fillV())
        skinHeight(attributes.heightV());
    if (attributes.fillH())
        fixwidth(attributes.widthH());
}

}  // namespace zorcomponents
