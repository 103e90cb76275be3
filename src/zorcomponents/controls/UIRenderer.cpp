/*
 * Lays out a row: an image that comes first serves as an icon at the left, and the other children
 * stack downwards beside it. Each child is kept with its own cell, which drawing updates with the
 * room that is left and passes to the child's layout.
 */
#include "zorcomponents/controls/UIRenderer.h"

#include "zorcomponents/controls/UIImage.h"
#include "zorcomponents/engine/UI.h"

#include <ranges>

namespace zorcomponents {

void UIRenderer::initialise(const Xml& xml, const Attributes& attributes)
{
    for (const Xml& element : xml.elements()) {
        Attributes cell = attributes.copy({}, true);
        cell.y = 0;
        if (const auto component = UI::containers(this, element, cell))
            _children.push_back({component, cell, element.attribute("alignH") == Attributes::RIGHT});
        else
            trace(element.name() + " not supported by UIRenderer");
    }
}

void UIRenderer::drawComponent()
{
    const auto icon = _children.empty() ? nullptr : _children[0].component.as<UIImage>();
    const auto stack = _children | std::views::drop(icon ? 1 : 0);
    const double left = icon ? icon->width() + _attributes.paddingH() : 0;
    double right = _attributes.widthH();
    double top = 0;
    for (auto& [component, cell, alignRight] : stack) {
        cell.x = left;
        cell.width = right - left;
        if (const auto laidOut = component.as<IComponentUI>())
            laidOut->layout(cell);
        // A right-aligned child takes room from the right but leaves top alone, so the next child
        // shares its line: in 200 units, a child 50 wide sits at 150 and leaves 150.
        if (alignRight) {
            right -= component->width();
            component->moveTo(right, top);
        } else {
            component->moveTo(left, top);
            top += component->height() + _attributes.paddingV();
        }
    }

    // The stack's last padding is not part of its height, so it is added back. An icon of 60
    // beside two lines of 20 with padding 4 gives (60 - 48 + 4) / 2 = 8. A taller stack stays at
    // the top.
    const double centring = icon ? (icon->height() - top + _attributes.paddingV()) / 2 : 0;
    if (centring <= 0)
        return;
    for (const Child& child : stack)
        child.component->y(child.component->y() + centring);
}

void UIRenderer::destructor()
{
    for (const Child& child : _children)
        destroyComponent(child.component);
}

}  // namespace zorcomponents
