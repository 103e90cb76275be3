/*
 * Lets layout code treat components and plain display objects alike: a cast at run time finds the
 * components, whose own overrides then decide size, visibility and teardown.
 */
#include "zorcomponents/core/ZorSprite.h"

#include <ranges>

namespace zorcomponents {

void ZorSprite::construct(Sprite* screen, const Attributes& attributes)
{
    // Stored before joining, so the attributes are in place when the screen receives the
    // component.
    _attributes = attributes;
    if (screen)
        screen->addChild(this);
}

double layoutWidth(const DisplayObject* item)
{
    const auto* component = dynamic_cast<const ZorSprite*>(item);
    return component ? component->theWidth() : item->width();
}

double layoutHeight(const DisplayObject* item)
{
    const auto* component = dynamic_cast<const ZorSprite*>(item);
    return component ? component->theHeight() : item->height();
}

void showComponent(DisplayObject* item, bool visible)
{
    if (const auto component = as<ZorSprite>(item))
        component->isVisible(visible);
    else
        item->visible(visible);
}

void destroyComponent(DisplayObject* item)
{
    if (const auto destructible = as<IDestructible>(item))
        destructible->destructor();
}

void destroyChildren(Sprite& parent)
{
    // Taken before the loop, because `removeChild` changes the parent's list while it runs.
    const auto children = parent.children();
    for (const auto& child : std::views::reverse(children)) {
        // The destructor runs while the child still has its parent.
        destroyComponent(child);
        parent.removeChild(child);
    }
}

}  // namespace zorcomponents
