/*
 * Follows a press through stage listeners that are all registered under one object made for that
 * press, so removing that object's listeners ends it.
 */
#include "zorcomponents/core/PressTracker.h"

#include "platform/display/Stage.h"
#include "platform/input/InputEvents.h"
#include "platform/system/Application.h"

namespace zorcomponents {

void PressTracker::arm(const Handler& released, const Handler& moved)
{
    cancel();
    _listener = make<Object>();

    const auto stage = Application::stage();
    stage->addEventListener(PointerEvent::UP, _listener.get(), [this, released](const Event& event) {
        // Disarming comes first, so that `released` can arm a new press without having it
        // cancelled here.
        cancel();
        released.call(event);
    });
    if (moved.alive())
        stage->addEventListener(PointerEvent::MOVE, _listener.get(),
                                [moved](const Event& event) { moved.call(event); });
}

void PressTracker::cancel()
{
    // The field is emptied first, so a second cancel does nothing.
    if (const Ref<Object> listener = std::exchange(_listener, nullptr))
        Application::stage()->removeEventListeners(listener);
}

bool fellOn(const Event& release, const DisplayObject* object)
{
    return release.target<DisplayObject>().get() == object;
}

}  // namespace zorcomponents
