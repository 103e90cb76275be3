/*
 * Walks down the display tree from a point, which is converted into the frame of each child on the
 * way. Scroll rectangle and mask are checked before an object's contents, so a point that they cut
 * off ends that branch. Visibility is checked for children only, not for the object that the
 * caller starts from.
 */
#include "platform/display/private/HitTest.h"

#include "platform/display/private/Drawing.h"
#include "platform/display/private/Extras.h"
#include "platform/display/private/Frames.h"

#include <algorithm>

namespace platform {

bool HitTest::touches(const DisplayObject& object, Point point)
{
    if (!passesClips(object, point))
        return false;
    return object.hitsOwnShape(point) || std::ranges::any_of(childrenAt(object, point), [](const auto& child) {
               return isPainted(*child.first) && touches(*child.first, child.second);
           });
}

InteractiveObject* HitTest::target(Sprite& container, Point point)
{
    return find(container, point).target;
}

void HitTest::eachDrawingAt(DisplayObject& object, Point point, const std::function<void(DisplayObject&)>& visit)
{
    if (!passesClips(object, point))
        return;
    for (const auto& [child, local] : childrenAt(object, point)) {
        if (isPainted(*child))
            eachDrawingAt(*child, local, visit);
    }
    // Comes after the children, which lie in front of the object's own drawing. The child list
    // holds plain pointers, so `visit` must not destroy objects that are still to come.
    if (object.hitsOwnShape(point))
        visit(object);
}

HitTest::Hit HitTest::find(InteractiveObject& object, Point point)
{
    const Hit own{true, object.mouseEnabled() ? &object : nullptr};
    const Sprite* container = object.asContainer();
    if (!container || !container->mouseChildren())
        return touches(object, point) ? own : Hit();
    if (!passesClips(object, point))
        return {};

    bool touched = false;
    for (const auto& [child, local] : childrenAt(object, point)) {
        if (!isPainted(*child))
            continue;
        auto* interactive = dynamic_cast<InteractiveObject*>(child);
        const Hit hit = interactive ? find(*interactive, local) : touches(*child, local) ? own : Hit();
        // A touched child without a target does not block: an enabled sibling behind it still
        // wins, and failing that the container takes the press. A child that is not interactive
        // counts as the container itself.
        if (hit.target)
            return hit;
        touched = touched || hit.touched;
    }
    return touched || static_cast<const DisplayObject&>(object).hitsOwnShape(point) ? own : Hit();
}

bool HitTest::passesClips(const DisplayObject& object, Point point)
{
    if (!object._extras)
        return true;
    const auto& extras = *object._extras;
    if (extras.scrollRect && !extras.scrollRect->contains(point))
        return false;
    if (!extras.mask)
        return true;
    const auto toMask = Frames::maskPlacement(object).inverted();
    // A mask whose placement cannot be inverted lets nothing through.
    return toMask && fills(*extras.mask, toMask->map(point));
}

bool HitTest::fills(const DisplayObject& mask, Point point)
{
    // A scroll rectangle stands for the whole mask, whatever is drawn in it.
    if (const auto shown = mask.scrollRect())
        return shown->contains(point);
    if (mask.drawing() ? mask.drawing()->fills(point) : mask.hitsOwnShape(point))
        return true;
    // Children of a mask count even when hidden, and masks of their own are not consulted.
    return std::ranges::any_of(childrenAt(mask, point),
                               [](const auto& child) { return fills(*child.first, child.second); });
}

std::vector<std::pair<DisplayObject*, Point>> HitTest::childrenAt(const DisplayObject& object, Point point)
{
    std::vector<std::pair<DisplayObject*, Point>> found;
    const Sprite* container = object.asContainer();
    if (!container)
        return found;
    container->childBounds().search(Box::at(point), [&](int index) {
        DisplayObject* child = container->_children[index];
        // A flattened child has no point to offer and is left out.
        if (const auto local = Frames::fromParent(*child, point))
            found.emplace_back(child, *local);
    });
    // Callers rely on front to back, so the search has to report the children from back to front.
    std::ranges::reverse(found);
    return found;
}

}  // namespace platform
