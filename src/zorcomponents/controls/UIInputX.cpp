/*
 * Builds the framed input from its XML element and fits its width when the cell asks for
 * horizontal filling.
 */
#include "zorcomponents/controls/UIInputX.h"

namespace zorcomponents {

void UIInputX::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Exactly one of the two makes it compact: style 7 is compact unless alt is set, other styles
    // only with alt.
    const bool compact = attributes.style7() != xml.isTrue("alt");
    UIInput::construct(screen, attributes.x, attributes.y, xml.content(), attributes.backgroundColours(), compact,
                       xml.attribute("prompt"), colourAttribute(xml, "promptColour", UIBlueText::GREY),
                       attributes.style7());
    UIInputX::layout(attributes);
    _label->password(xml.isTrue("password"));
}

void UIInputX::layout(const Attributes& attributes)
{
    UIInput::layout(attributes);
    if (attributes.fillH())
        fixwidth(attributes.widthH());
}

}  // namespace zorcomponents
