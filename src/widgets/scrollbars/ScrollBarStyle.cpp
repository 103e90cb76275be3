/*
 * Gives the parts of a scroll bar their gradients and outline, and one shared record of whether
 * the pointer is down. The first call of pointerHeld() puts two listeners on the stage that keep
 * the record up to date; later calls just read it, until the stage is another one.
 */
#include "widgets/scrollbars/ScrollBarStyle.h"

#include "base/ClassWide.h"
#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"

namespace widgets {

namespace {

struct ClassState {
    Weak<Stage> stage;
    Ref<Object> listener;
    bool held = false;
};

ClassState& state()
{
    return resettable<ClassState>();
}

/// Runs before any other listener of the stage, so a release is already known when the parts hear it.
constexpr int FIRST = 1000;

Gradient twoStops(const ScrollBarStyle::Pair& colours, const GradientBox& box,
                  Gradient::Kind kind = Gradient::Kind::LINEAR)
{
    // The first colour sits at ratio 0 and the second at 255, the two ends of the gradient, both
    // fully opaque.
    return Gradient{.stops = {{colours[0], 1, 0}, {colours[1], 1, 255}}, .box = box, .kind = kind};
}

}  // namespace

bool ScrollBarStyle::pointerHeld()
{
    ClassState& shared = state();
    const auto stage = Application::stage();
    // The stage is held weakly and compared on each call, so the listeners are added once per
    // stage and not once per call.
    if (shared.stage.lock() != stage) {
        // Replacing the whole state also sets `held` back to false, so a press on the former stage
        // does not carry over.
        shared = {.stage = stage, .listener = make<Object>()};
        stage->addEventListener(
            PointerEvent::DOWN, shared.listener.get(), [] { state().held = true; }, FIRST);
        stage->addEventListener(
            PointerEvent::UP, shared.listener.get(), [] { state().held = false; }, FIRST);
    }
    return shared.held;
}

Gradient ScrollBarStyle::along(const Pair& colours, double width, double length)
{
    return twoStops(colours, {.width = width, .height = length, .radians = GradientBox::DOWNWARD});
}

Gradient ScrollBarStyle::across(const Pair& colours, double width, double length)
{
    return twoStops(colours, {.width = width, .height = length});
}

void ScrollBarStyle::outline(Graphics& graphics, const Pair& colours, double width, double length)
{
    graphics.lineStyle(1);
    graphics.lineGradientStyle(twoStops(colours, {.width = width, .height = length}, Gradient::Kind::RADIAL));
}

}  // namespace widgets
