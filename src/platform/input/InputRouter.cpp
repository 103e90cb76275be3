#include "platform/input/InputRouter.h"

#include "platform/display/Stage.h"
#include "platform/display/private/HitTest.h"
#include "platform/hosts/Host.h"
#include "platform/input/TextEditing.h"
#include "platform/system/Application.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLine.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr double DOUBLE_TAP_MILLISECONDS = 400;

/// How far apart the two taps may be, at the reference density.
constexpr double DOUBLE_TAP_DISTANCE = 24;

/// How long after a tap a second one where it fell still counts as its double: longer than the fingers of most
/// members leave between the two, and shorter than a member takes to look at what the first brought.
constexpr double UNCOVERED_MILLISECONDS = 1000;
/// How near to the first the second tap of a double one falls, at the reference density: a finger that taps again
/// lands within a few pixels, while the next row of a dense table lies some 18 away.
constexpr double UNCOVERED_DISTANCE = 12;

/// The text that an object shows, if it is one that shows text. What the member types is no change of the screen's.
std::optional<std::string> shownText(const DisplayObject& object)
{
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return field->editable() ? std::nullopt : std::optional(field->text());
    if (const auto* line = dynamic_cast<const TextLine*>(&object))
        return line->text();
    return std::nullopt;
}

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
    _dropped = uncoveredByLastTap(point);
    if (_dropped) {
        _stage.pointerMoved(point);
        return;
    }
    _tapSeen.reset();
    const auto target = pointAt(point);
    _pressSeen = Seen{point, sightOf(*target, point)};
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
    if (std::exchange(_dropped, false)) {
        _stage.pointerMoved(point);
        return;
    }
    const auto target = pointAt(point);
    const auto pressed = std::exchange(_pressed, nullptr).lock();
    auto seen = std::exchange(_pressSeen, std::nullopt);
    target->dispatchEvent(PointerEvent(PointerEvent::UP));
    if (pressed.get() == target.get())
        tap(*target, point);
    // A finger that travelled has scrolled, and what it moved may well lie under it at the next touch.
    if (seen && (point - seen->point).length() <= nearbyDistance()) {
        seen->released = Clock::now();
        _tapSeen = std::move(seen);
    }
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
    const double nearby = nearbyDistance();
    const bool second = _lastTap.target == &target && Clock::now() - _lastTap.time <= DOUBLE_TAP_MILLISECONDS &&
                        (point - _lastTap.point).length() <= nearby;
    _lastTap = second ? Tap() : Tap{&target, point, Clock::now()};
    target.dispatchEvent(PointerEvent(PointerEvent::TAP));
    if (second && target.doubleTapEnabled())
        target.dispatchEvent(PointerEvent(PointerEvent::DOUBLE_TAP));
}

bool InputRouter::Sight::operator==(const Sight& other) const
{
    return target.get() && target.get() == other.target.get() && texts == other.texts;
}

InputRouter::Sight InputRouter::sightAt(Point point) const
{
    return sightOf(*targetAt(point), point);
}

InputRouter::Sight InputRouter::sightOf(InteractiveObject& target, Point point)
{
    Sight sight{&target, {}};
    HitTest::eachDrawingAt(target, target.globalToLocal(point), [&](DisplayObject& object) {
        if (auto text = shownText(object))
            sight.texts.push_back(std::move(*text));
    });
    return sight;
}

/// A control that came to lie under the finger by the last tap, as a page that it brought or a window that it closed,
/// or that reads otherwise since, was not what the member aimed at: the second tap of a double one, or a tap made
/// again before the member could see the change, must not press it. A tap elsewhere, or on what has not changed, goes
/// where it falls at once.
bool InputRouter::uncoveredByLastTap(Point point) const
{
    const double nearby = UNCOVERED_DISTANCE * Host::current().device().dpi / Device::REFERENCE_DPI;
    if (!_tapSeen || Clock::now() - _tapSeen->released > UNCOVERED_MILLISECONDS ||
        (point - _tapSeen->point).length() > nearby)
        return false;
    return !(sightAt(_tapSeen->point) == _tapSeen->sight);
}

double InputRouter::nearbyDistance()
{
    return DOUBLE_TAP_DISTANCE * Host::current().device().dpi / Device::REFERENCE_DPI;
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
