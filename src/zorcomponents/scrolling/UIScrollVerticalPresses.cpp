/*
 * Finds the control under the finger and passes the touch on to it as pointer events.
 * `pressButton` searches the slider from front to back, stores the hit in `_pressButton` and sends
 * DOWN to its innermost hit child, while the drag timer repeats MOVE on the stage. The press then
 * ends through `releasePress`, `clickUp` or `abandonPress`, each of which clears the pending
 * control so that the scroller can accept another touch.
 */
#include "zorcomponents/scrolling/UIScrollVertical.h"

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "zorcomponents/controls/UIInput.h"
#include "zorcomponents/core/IPressable.h"
#include "zorcomponents/forms/UIForm.h"

#include <utility>

namespace zorcomponents {

namespace {

void send(std::string_view type, DisplayObject* target)
{
    target->dispatchEvent(PointerEvent(type));
}

/// The first answer of `search` for a visible child, from the front.
template <class Search>
Ref<DisplayObject> searchFromFront(const Sprite& parent, Search search)
{
    for (int i = parent.numChildren() - 1; i >= 0; --i) {
        auto child = parent.getChildAt(i);
        if (!child->visible())
            continue;
        if (auto hit = search(child))
            return hit;
    }
    return {};
}

}  // namespace

// Reaches direct children only; an interactive child nested deeper keeps its setting.
void UIScrollVertical::androidMouseDisable(const Sprite* item)
{
    for (const auto& child : item->children()) {
        auto interactive = child.as<InteractiveObject>();
        if (interactive && !child.as<UIBlueText>())
            interactive->mouseEnabled(false);
    }
}

bool UIScrollVertical::inBounds(const DisplayObject* item, double x, double y)
{
    return inBoundsChild(item, x - item->x(), y - item->y());
}

bool UIScrollVertical::inBoundsChild(const DisplayObject* item, double x, double y)
{
    // With a width of 100 and a margin of 5, x hits from just above -5 to just below 105.
    // Neighbours may therefore overlap, and the one in front wins.
    return x > -MARGIN && y > -MARGIN && x < item->width() + MARGIN && y < item->height() + MARGIN;
}

Ref<DisplayObject> UIScrollVertical::searchHit(const Sprite* container)
{
    const Point finger{container->mouseX(), container->mouseY()};
    return searchFromFront(*container, [finger](const Ref<DisplayObject>& child) -> Ref<DisplayObject> {
        auto component = child.as<IComponentUI>();
        // Labels and components that are not clickable let the search go on to what lies behind
        // them.
        if (child.as<UILabel>() || (component && !component->clickable()))
            return {};
        // A container that is not itself pressable is searched, and its own area never counts as a
        // hit.
        if (auto inner = child.as<Sprite>(); inner && child.as<IContainerUI>() && !child.as<IPressable>())
            return searchHit(inner);
        return inBounds(child, finger.x, finger.y) ? child : Ref<DisplayObject>();
    });
}

// Prefers the deepest hit and falls back to the item itself. A container with its mouse disabled
// hides its children as well.
Ref<DisplayObject> UIScrollVertical::searchHitChild(DisplayObject* item)
{
    if (auto container = as<Sprite>(item)) {
        if (!container->mouseEnabled())
            return {};
        if (auto hit = searchFromFront(*container, searchHitChild))
            return hit;
    }
    // Content may start away from the item's own origin, so the finger is measured from the corner
    // of the bounds.
    const Rect bounds = item->getBounds(item);
    return Ref(inBoundsChild(item, item->mouseX() - bounds.x, item->mouseY() - bounds.y) ? item : nullptr);
}

// The argument has no effect, and a control that was already pending is returned as it is.
Ref<DisplayObject> UIScrollVertical::pressButton(bool)
{
    doSearchHit();
    return _pressButton;
}

void UIScrollVertical::doSearchHit()
{
    if (_pressButton)
        return;
    auto hit = searchHit(_slider);
    if (hit.as<UIInput>())
        return;
    // Set before DOWN is sent, so a listener that leads back here finds the press taken. A hit
    // that is not interactive stays pending too, but gets no DOWN and no drag.
    _pressButton = hit;
    if (!hit.as<InteractiveObject>())
        return;
    _searchHitChild = searchHitChild(hit);
    _dragTimer->start();
    send(PointerEvent::DOWN, _searchHitChild ? _searchHitChild : hit);
}

void UIScrollVertical::mouseDrag()
{
    send(PointerEvent::MOVE, Application::stage());
}

void UIScrollVertical::cancelTouchOnce()
{
    // The flag falls before the call, so a cancel that leads back here does not run twice.
    if (std::exchange(_cancelDue, false))
        touchCancel();
}

void UIScrollVertical::touchCancel()
{
    if (!_pressButton)
        return;
    // For a generated group layer the form above it is the one to be told.
    const bool onGroup = _pressButton->name() == GeneratedName::GROUP_LAYER;
    auto group = onGroup ? _pressButton->parent().as<UIForm>() : Ref<UIForm>();
    if (Ref<ZorSprite> control = group ? Ref<ZorSprite>(group) : _pressButton.as<ZorSprite>())
        control->touchCancel();
}

void UIScrollVertical::releasePress()
{
    auto control = _pressButton;
    if (!control)
        return;
    // Cleared before the events go out, so their listeners may start a new press; the local
    // reference keeps the control alive meanwhile.
    _pressButton = _searchHitChild = nullptr;
    send(PointerEvent::UP, control);
    send(PointerEvent::UP, Application::stage());
}

// Releases the control early unless the finger has travelled too far. Unlike `releasePress` it
// sends nothing to the stage, and it stops the list.
void UIScrollVertical::clickUp()
{
    auto control = _pressButton;
    if (!control || _distance >= ABORT_THRESHOLD)
        return;
    _dragTimer->stop();
    _pressButton = _searchHitChild = nullptr;
    send(PointerEvent::UP, control);
    stopMovement();
}

/// No release will come for the pending control, and while it is pending no touch could start.
void UIScrollVertical::abandonPress()
{
    // The qualified name calls this class's own version, without virtual dispatch.
    if (_cancelDue)
        UIScrollVertical::touchCancel();
    _pressButton = _searchHitChild = nullptr;
}

}  // namespace zorcomponents
