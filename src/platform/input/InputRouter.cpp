#include "platform/input/InputRouter.h"

#include "platform/display/Stage.h"
#include "platform/display/private/HitTest.h"
#include "platform/hosts/Host.h"
#include "platform/input/TextEditing.h"
#include "platform/system/Application.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr double DOUBLE_TAP_MILLISECONDS = 400;

/// How far apart the two taps may be, at the reference density.
constexpr double DOUBLE_TAP_DISTANCE = 24;

Host::PointerShape shapeOver(Ref<InteractiveObject> object)
{
    if (object && object->textEditing())
        return Host::PointerShape::TEXT;
    while (object && !object->handPointer())
        object = object->parent();
    return object ? Host::PointerShape::HAND : Host::PointerShape::ARROW;
}

}  // namespace

InputRouter::InputRouter(Stage& stage) : _stage(stage) {}

void InputRouter::press(Point point)
{
    const auto target = pointAt(point);
    _pressed = target;
    _stage.focus(target->textEditing() ? target.get() : nullptr);
    if (!target->dispatchEvent(PointerEvent(PointerEvent::DOWN)))
        return;
    if (TextEditing* editing = editingOf(target))
        editing->pressAt(target->globalToLocal(point));
}

void InputRouter::move(Point point)
{
    if (!pointAt(point)->dispatchEvent(PointerEvent(PointerEvent::MOVE)))
        return;
    const auto pressed = _pressed.lock();
    if (TextEditing* editing = editingOf(pressed))
        editing->dragTo(pressed->globalToLocal(point));
}

void InputRouter::release(Point point)
{
    const auto target = pointAt(point);
    const auto pressed = std::exchange(_pressed, nullptr).lock();
    target->dispatchEvent(PointerEvent(PointerEvent::UP));
    if (pressed.get() == target.get())
        tap(*target, point);
}

void InputRouter::wheel(Point point, int delta)
{
    const auto target = pointAt(point);
    if (target->dispatchEvent(PointerEvent(PointerEvent::WHEEL, Event::BUBBLES, delta)))
        target->scrollByWheel(delta);
}

void InputRouter::leave()
{
    hover(nullptr);
}

bool InputRouter::keyDown(KeyEvent::Code code, bool shift)
{
    const KeyEvent key(KeyEvent::DOWN, code, shift);
    const auto focus = _stage.focus();
    if (!sendKey(key))
        return false;
    if (TextEditing* editing = editingOf(focus))
        editing->keyDown(key);
    return true;
}

void InputRouter::keyUp(KeyEvent::Code code, bool shift)
{
    sendKey(KeyEvent(KeyEvent::UP, code, shift));
}

bool InputRouter::type(std::string_view text)
{
    const auto focus = _stage.focus();
    TextEditing* editing = editingOf(focus);
    if (editing)
        editing->insert(text);
    return editing != nullptr;
}

void InputRouter::softKeyboard(double height)
{
    height = height > 0 ? std::min(height, _stage.stageHeight()) : 0;
    if (std::exchange(_stage._softKeyboardHeight, height) == height)
        return;
    // The keyboard mostly goes because its field has lost the focus; that field still hears of it.
    auto field = _stage.focus();
    if (!field && height == 0 && _stage.contains(_keyboardOwner))
        field = _keyboardOwner.lock();
    _keyboardOwner = field;
    const Event event(height > 0 ? SoftKeyboardEvent::SHOWN : SoftKeyboardEvent::HIDDEN, Event::BUBBLES);
    (field ? *field : _stage).dispatchEvent(event);
}

Ref<InteractiveObject> InputRouter::targetAt(Point point) const
{
    InteractiveObject* target = HitTest::target(_stage, point);
    return Ref(target ? target : &_stage);
}

Ref<InteractiveObject> InputRouter::pointAt(Point point)
{
    _stage.pointerMoved(point);
    auto target = targetAt(point);
    hover(target);
    showPointerShape();
    // Listeners for entering and leaving may have taken the target away.
    return target->isShown() ? target : targetAt(point);
}

void InputRouter::hover(InteractiveObject* target)
{
    const auto former = std::exchange(_hovered, target).lock();
    if (former.get() == target)
        return;
    if (former && former.get() != &_stage)
        former->dispatchEvent(PointerEvent(PointerEvent::LEAVE));
    if (target && target != &_stage)
        target->dispatchEvent(PointerEvent(PointerEvent::ENTER));
}

void InputRouter::showPointerShape()
{
    Host::current().pointerShape(_stage.pointerVisible() ? shapeOver(_hovered.lock()) : Host::PointerShape::HIDDEN);
}

void InputRouter::tap(InteractiveObject& target, Point point)
{
    const double nearby = DOUBLE_TAP_DISTANCE * Host::current().device().dpi / Device::REFERENCE_DPI;
    const bool second = _lastTap.target == &target && Clock::now() - _lastTap.time <= DOUBLE_TAP_MILLISECONDS &&
                        (point - _lastTap.point).length() <= nearby;
    _lastTap = second ? Tap() : Tap{&target, point, Clock::now()};
    target.dispatchEvent(PointerEvent(PointerEvent::TAP));
    if (second && target.doubleTapEnabled())
        target.dispatchEvent(PointerEvent(PointerEvent::DOUBLE_TAP));
}

bool InputRouter::sendKey(const KeyEvent& key)
{
    const bool allowed = Application::instance()->dispatchEvent(key);
    if (key.isStopped())
        return allowed;
    const auto focus = _stage.focus();
    return (focus ? *focus : _stage).dispatchEvent(key) && allowed;
}

TextEditing* InputRouter::editingOf(InteractiveObject* object) const
{
    return object && object == _stage.focus().get() ? object->textEditing() : nullptr;
}

}  // namespace platform
