/*
 * Builds a label from its XML element, fixing its size where the cell or a height attribute asks
 * for it. Each layout applies the new cell's sizes again.
 */
#include "zorcomponents/controls/UILabelX.h"

namespace zorcomponents {

void UILabelX::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    _attributes = attributes;
    UILabel::construct(screen, attributes.x, attributes.y, contentOf(xml));
    embedFonts(xml.isTrue("embedFonts"));
    if (xml.has("antiAliasType"))
        antiAliasType(xml.attribute("antiAliasType"));

    // A negative height leaves the size following the text.
    if (xml.has("height"))
        fixheight(numberAttribute(xml, "height", -1));
    if (attributes.fillH() || xml.has("height")) {
        fixwidth(attributes.widthH());
        defaultTextFormat({.align = attributes.textAlign()});
    }
    _autoSize = isSwitchedOn(xml, "autosize");
    if (_autoSize)
        autoSize(AutoSize::LEFT);
}

void UILabelX::layout(const Attributes& attributes)
{
    _attributes = attributes;
    if (attributes.fillV())
        fixheight(attributes.heightV());
    if (attributes.fillH())
        fixwidth(attributes.widthH());
    // This has to follow the sizes, because fixheight turns automatic sizing off.
    if (_autoSize)
        autoSize(AutoSize::LEFT);
}

std::string contentOf(const Xml& xml)
{
    return xml.hasElements() ? xml.innerMarkup() : xml.text();
}

}  // namespace zorcomponents
