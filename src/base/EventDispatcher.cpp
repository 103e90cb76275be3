#include "base/EventDispatcher.h"

#include "base/Guard.h"

#include <algorithm>

namespace base {

struct EventDispatcher::Listener {
    std::string type;
    Handler handler;
    int priority = 0;
    bool removed = false;
};

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addEventListener(std::string_view type, const Handler& handler, int priority)
{
    removeListenersIf([](const Listener& listener) { return !listener.handler.alive(); });

    auto place = _listeners.begin();
    for (auto each = _listeners.begin(); each != _listeners.end(); ++each) {
        if ((*each)->type == type && (*each)->handler == handler)
            return;
        if ((*each)->priority >= priority)
            place = each + 1;
    }
    _listeners.insert(place, std::make_shared<Listener>(Listener{std::string(type), handler, priority}));
}

void EventDispatcher::removeEventListener(std::string_view type, const Handler& handler)
{
    removeListenersIf([&](const Listener& listener) { return listener.type == type && listener.handler == handler; });
}

void EventDispatcher::removeEventListeners(const Object* receiver)
{
    removeListenersIf([&](const Listener& listener) { return listener.handler.belongsTo(receiver); });
}

void EventDispatcher::removeListenersIf(const std::function<bool(const Listener&)>& unwanted)
{
    std::erase_if(_listeners, [&](const auto& listener) { return listener->removed = unwanted(*listener); });
}

bool EventDispatcher::hasEventListener(std::string_view type) const
{
    return std::any_of(_listeners.begin(), _listeners.end(),
                       [&](const auto& listener) { return listener->type == type && listener->handler.alive(); });
}

bool EventDispatcher::dispatchEvent(const Event& event)
{
    std::vector<Ref<EventDispatcher>> path;
    for (EventDispatcher* each = this; each; each = event.bubbles() ? each->eventParent() : nullptr) {
        if (Ref<EventDispatcher> owned{each})
            path.push_back(std::move(owned));
    }
    retainWhileGuarded(this);

    // A listener may pass the event on to another object; the first dispatch then goes on where it was.
    const Event::Progress outer =
        std::exchange(event._progress, {.target = this, .currentTarget = {}, .underWay = true});
    for (const auto& dispatcher : path) {
        if (event.isStopped())
            break;
        event._progress.currentTarget = dispatcher;
        dispatcher->notifyListeners(event);
    }

    const bool allowed = !event.isDefaultPrevented();
    event._progress.underWay = false;
    if (outer.underWay)
        event._progress = outer;
    return allowed;
}

void EventDispatcher::notifyListeners(const Event& event)
{
    std::vector<std::shared_ptr<Listener>> listeners;
    for (const auto& listener : _listeners) {
        if (listener->type == event.type())
            listeners.push_back(listener);
    }

    for (const auto& listener : listeners) {
        if (!listener->removed && !event._progress.stoppedAtOnce)
            listener->handler.call(event);
    }
}

}  // namespace base
