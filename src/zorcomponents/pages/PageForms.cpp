/*
 * Small helpers for page stacks: the margin round a page, the tags that go without one, and the
 * search for a view across pages.
 */
#include "zorcomponents/pages/PageForms.h"

#include "base/Text.h"
#include "platform/display/Sprite.h"
#include "zorcomponents/core/IContainerUI.h"

namespace zorcomponents {

void insetPage(Attributes& attributes, double margin)
{
    // Only the rectangle is replaced; the other attributes stay.
    static_cast<Rect&>(attributes) = attributes.inflated(-margin, -margin);
    attributes.hasBorder(true);
}

bool fillsItsPage(std::string_view localName)
{
    // Matches parts of the name in any case, so longList counts through "list"; the two names
    // below must match exactly.
    const std::string name = toLower(localName);
    for (std::string_view part : {"pages", "list", "navigation", "scroll"}) {
        if (base::contains(name, part))
            return true;
    }
    return localName == "viewFlipper" || localName == "frame";
}

Ref<DisplayObject> findAmongPages(const std::vector<Ref<Sprite>>& pages, std::string_view id, int row, int group)
{
    for (const auto& page : pages) {
        if (page->name() == id)
            return page;
        const auto container = as<IContainerUI>(page);
        if (auto view = container ? container->findViewById(id, row, group) : nullptr)
            return view;
    }
    return {};
}

}  // namespace zorcomponents
