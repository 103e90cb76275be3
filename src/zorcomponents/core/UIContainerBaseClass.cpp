/*
 * Takes a simple container through construction, which calls both hooks, and through later
 * layouts, which only store and draw again.
 */
#include "zorcomponents/core/UIContainerBaseClass.h"

namespace zorcomponents {

void UIContainerBaseClass::construct(Sprite* screen, const Xml& xml, const Attributes& attributes)
{
    // Stored first, so that `xml()` already answers while the hooks run.
    _xml = xml;
    ZorSprite::construct(screen, attributes);
    initialise(xml, attributes);
    drawComponent();
}

void UIContainerBaseClass::layout(const Attributes& attributes)
{
    ZorSprite::layout(attributes);
    drawComponent();
}

Ref<DisplayObject> UIContainerBaseClass::findViewById(std::string_view id, int, int)
{
    return getChildByName(id);
}

void UIContainerBaseClass::clear()
{
    graphics().clear();
}

}  // namespace zorcomponents
