/*
 * Searches a display tree by name, depth first, handing each nested container the search of its
 * own content.
 */
#include "zorcomponents/core/IContainerUI.h"

#include "platform/display/Sprite.h"

namespace zorcomponents {

Ref<DisplayObject> findAmongChildren(const Sprite& parent, std::string_view id, int row, int group)
{
    for (const auto& child : parent.children()) {
        if (child->name() == id)
            return child;
        // A child that is no container is compared by name but not entered.
        if (const auto container = child.as<IContainerUI>()) {
            if (auto found = container->findViewById(id, row, group))
                return found;
        }
    }
    return {};
}

}  // namespace zorcomponents
