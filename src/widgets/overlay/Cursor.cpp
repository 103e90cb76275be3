/*
 * Carries requests from components to one overlay through events on the stage. The static
 * operations pack their arguments into a MyEvent by position, and the listeners added in construct
 * unpack them in the same order, so both sides must change together. The following hint and the
 * delayed hint share one label, and a one-shot timer stands between asking for the delayed one and
 * showing it. A new custom pointer or front object replaces the one before it.
 */
#include "widgets/overlay/Cursor.h"

#include "base/ClassWide.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"
#include "platform/time/Timer.h"
#include "widgets/overlay/HintText.h"
#include "widgets/overlay/MyEvent.h"

namespace widgets {

namespace {

constexpr double HINT_DELAY = 500;

/// How far a delayed hint keeps from the pointer, or from the bottom of the stage.
constexpr double HINT_DROP = 16;

/// How far an object in front lies below its point, or above it where there is no room below.
constexpr double FRONT_DROP = 4;
constexpr double FRONT_LIFT = 20;

/// The extended engine lifts hints above the finger.
[[maybe_unused]] const bool kept = keptForReset(Cursor::HINT_Y);

Value toParameter(std::optional<Point> point)
{
    return point ? Value::record({{"x", point->x}, {"y", point->y}}) : Value();
}

Value toParameter(std::optional<Rect> rect)
{
    return rect ? toParameter(rect->topLeft()).set("width", rect->width).set("height", rect->height) : Value();
}

std::optional<Rect> rectOf(const Value& parameter)
{
    if (parameter.isNone())
        return {};
    return Rect{parameter["x"].number(), parameter["y"].number(), parameter["width"].number(),
                parameter["height"].number()};
}

// Each axis is decided on its own. On a stage of 800 by 600, an object of 100 by 50 at (750, 580)
// would reach 850 and 630, so it goes to x 750 - 100 = 650 and y 580 - 50 - 20 = 510. At (100,
// 100) it fits and goes to (100, 104).
Point keptOnScreen(Point point, const DisplayObject& object)
{
    const auto stage = Application::stage();
    const bool fitsRight = point.x + object.width() <= stage->stageWidth();
    const bool fitsBelow = point.y + object.height() <= stage->stageHeight();
    return {fitsRight ? point.x : point.x - object.width(),
            fitsBelow ? point.y + FRONT_DROP : point.y - object.height() - FRONT_LIFT};
}

void send(Stage* stage, const MyEvent& request)
{
    if (stage)
        stage->dispatchEvent(request);
}

}  // namespace

void Cursor::changecursor(Stage* stage, Sprite* pointer, bool setToDefault, std::optional<Rect> rect)
{
    send(stage, MyEvent(CURSOR, Ref<Sprite>(pointer), setToDefault, toParameter(rect)));
}

void Cursor::cursorhint(Stage* stage, std::string_view text)
{
    send(stage, MyEvent(HINT, text));
}

void Cursor::delayhint(Stage* stage, std::string_view text)
{
    send(stage, MyEvent(DELAYHINT, text));
}

void Cursor::infront(Stage* stage, DisplayObject* object, std::optional<Point> point, bool dontmove)
{
    send(stage, MyEvent(INFRONT, Ref<DisplayObject>(object), toParameter(point), dontmove));
}

void Cursor::construct(Sprite* screen)
{
    _hint = make<HintText>(this);
    _hint->visible(false);
    screen->addChild(this);
    // Keeps the layer itself from taking presses meant for what lies below it.
    mouseEnabled(false);

    const auto stage = Application::stage();
    stage->addEventListener(CURSOR, this, &Cursor::changePointer);
    stage->addEventListener(HINT, this, &Cursor::followWithHint);
    stage->addEventListener(DELAYHINT, this, &Cursor::delayHint);
    stage->addEventListener(INFRONT, this, &Cursor::bringInFront);
    _delay = make<Timer>(HINT_DELAY, 1);
    _delay->addEventListener(Timer::TICK, this, &Cursor::showDelayedHint);
}

void Cursor::destructor()
{
    // Requests on the stage and a countdown still running must not reach the overlay once it is
    // taken down.
    Application::stage()->removeEventListeners(this);
    _delay->stop();
}

void Cursor::changePointer(const MyEvent& request)
{
    auto pointer = request.parameters()[0].object<Sprite>();
    // Setting the default with a null pointer clears it, so the fallback below finds nothing and
    // the system's pointer returns.
    if (request.parameters()[1].flag())
        _defaultCursor = pointer;
    if (!pointer)
        pointer = _defaultCursor;

    Application::stage()->pointerVisible(!pointer);
    if (!pointer) {
        if (_pointer) {
            _pointer->stopFollowingPointer();
            _pointer->visible(false);
        }
        return;
    }
    if (pointer != _pointer) {
        removeChild(std::exchange(_pointer, pointer));
        addChild(pointer);
    }
    // It lies under the pointer, and must not take it from what it points at.
    pointer->mouseEnabled(false);
    pointer->mouseChildren(false);
    pointer->visible(true);
    pointer->moveTo(mouseX(), mouseY());
    pointer->followPointer(rectOf(request.parameters()[2]));
}

void Cursor::followWithHint(const MyEvent& request)
{
    const std::string text = request.parameters()[0].text();
    _hint->visible(!text.empty());
    if (text.empty()) {
        Application::stage()->removeEventListener(PointerEvent::MOVE, this, &Cursor::moveHint);
        return;
    }
    // The text goes in first because moveHint and keepHintOnScreen measure the label's width.
    _hint->text(text);
    moveHint();
    keepHintOnScreen();
    Application::stage()->addEventListener(PointerEvent::MOVE, this, &Cursor::moveHint);
}

void Cursor::moveHint()
{
    // With HINT_Y at 0 the label's right edge meets the pointer. At 40, a label 100 wide starts 50
    // to the left of the pointer and 40 above it.
    _hint->moveTo(mouseX() - (HINT_Y == 0 ? _hint->width() : _hint->width() / 2), mouseY() - HINT_Y);
}

void Cursor::keepHintOnScreen()
{
    const double rightmost = Application::stage()->stageWidth() - _hint->width();
    if (_hint->x() < 0)
        _hint->x(0);
    else if (_hint->x() > rightmost)
        _hint->x(rightmost);
}

void Cursor::delayHint(const MyEvent& request)
{
    const std::string text = request.parameters()[0].text();
    if (text.empty()) {
        _hint->visible(false);
        _delay->stop();
        return;
    }
    _hint->text(text);
    // A countdown already running is left alone, so a later text replaces the waiting one without
    // putting the hint off again.
    if (!_delay->running())
        _delay->restart();
}

void Cursor::showDelayedHint()
{
    const double lowest = Application::stage()->stageHeight() - _hint->height();
    // On a stage 600 high with a label 18 high, a pointer at 500 puts the hint at 516. At 570 it
    // would be 586, past the lowest place of 582, so it goes to 566.
    const double below = mouseY() + HINT_DROP;
    _hint->moveTo(mouseX() - _hint->width() / 2, below > lowest ? lowest - HINT_DROP : below);
    keepHintOnScreen();
    _hint->visible(true);
}

void Cursor::bringInFront(const MyEvent& request)
{
    const auto object = request.parameters()[0].object<DisplayObject>();
    if (!object) {
        // Hidden but still held in _front, so asking for the same object again needs no exchange.
        if (_front)
            _front->visible(false);
        return;
    }
    if (object != _front)
        removeChild(std::exchange(_front, object));
    addChild(object);
    object->visible(true);
    // Without a point the object keeps the place it already has.
    if (const auto place = rectOf(request.parameters()[1])) {
        const Point corner =
            request.parameters()[2].flag() ? place->topLeft() : keptOnScreen(place->topLeft(), *object);
        object->moveTo(corner.x, corner.y);
    }
}

}  // namespace widgets
