/*
 * Keeps the size, the keyboard focus and the pointer state of the display list's root, and reports
 * changes through events and calls to the host. The host is called only where `Host::exists()`, so
 * this code also runs without one. The focus and the object that follows the pointer are held
 * weakly, so neither is kept alive from here.
 */
#include "platform/display/Stage.h"

#include "platform/hosts/Host.h"
#include "platform/input/InputEvents.h"
#include "platform/input/TextEditing.h"

#include <algorithm>

namespace platform {

namespace {

void announceFocus(InteractiveObject& object, bool focused)
{
    if (TextEditing* editing = object.textEditing())
        editing->focusChanged(focused);
    object.dispatchEvent(Event(focused ? FocusEvent::IN : FocusEvent::OUT, Event::BUBBLES));
}

}  // namespace

void Stage::construct(int width, int height)
{
    _isStage = true;
    _stageWidth = std::max(0, width);
    _stageHeight = std::max(0, height);
}

void Stage::resize(int width, int height)
{
    _stageWidth = std::max(0, width);
    _stageHeight = std::max(0, height);
    lookChanged();
    // Sent after both sizes are stored, so that listeners read the new ones.
    dispatchEvent(Event::RESIZE);
}

Ref<InteractiveObject> Stage::focus() const
{
    return _focus.lock();
}

void Stage::focus(InteractiveObject* value)
{
    // Strong references keep both objects alive while listeners run, as `_focus` itself is weak.
    const Ref<InteractiveObject> next(value);
    const auto former = focus();
    if (next.get() == former.get())
        return;
    // Emptied before the listeners run, so that a focus found afterwards can only have been set by
    // one of them.
    _focus = nullptr;
    if (former)
        announceFocus(*former, false);
    // A listener may have given the focus to another object meanwhile, and has the last word.
    if (next && !_focus) {
        _focus = next;
        announceFocus(*next, true);
    }
    if (Host::exists())
        Host::current().editingChanged();
}

Rect Stage::softKeyboardRect() const
{
    if (_softKeyboardHeight <= 0)
        return {};
    return {0, stageHeight() - _softKeyboardHeight, stageWidth(), _softKeyboardHeight};
}

bool Stage::pointerVisible() const
{
    return _pointerVisible;
}

void Stage::pointerVisible(bool value)
{
    if (std::exchange(_pointerVisible, value) != value && Host::exists())
        Host::current().pointerShape(value ? Host::PointerShape::ARROW : Host::PointerShape::HIDDEN);
}

Point Stage::pointer()
{
    return Host::exists() ? Host::current().stage()->_pointer : Point();
}

void Stage::pointerMoved(Point point)
{
    _pointer = point;
    const auto follower = _follower.object.lock();
    if (!follower || !follower->parent())
        return;
    // The limits lie in the parent's frame, so the point is converted before it is clamped. With
    // limits from 0 to 100, a local x of 130 becomes 100.
    Point origin = follower->parent()->globalToLocal(point);
    if (const Box limits = Box::of(_follower.within); limits.exists())
        origin = {std::clamp(origin.x, limits.left, limits.right), std::clamp(origin.y, limits.top, limits.bottom)};
    follower->moveTo(origin.x, origin.y);
}

}  // namespace platform
