#pragma once

#include "base/Event.h"
#include "base/Handler.h"
#include "base/Ref.h"

#include <memory>
#include <string_view>
#include <vector>

namespace base {

/// A source of events. Dispatch is synchronous and re-entrant: the target first, then its ancestors when the event
/// bubbles; on each object by falling priority, then in order of adding. An object's listeners are fixed when the
/// dispatch reaches it, less those removed meanwhile. A listener that throws is reported and the dispatch goes on.
class EventDispatcher : public Object {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    /// Adding a listener that is already there changes nothing.
    void addEventListener(std::string_view type, const Handler& handler, int priority = 0);
    void removeEventListener(std::string_view type, const Handler& handler);

    template <std::derived_from<Object> Receiver, class Method>
    void addEventListener(std::string_view type, Receiver* receiver, Method method, int priority = 0)
    {
        addEventListener(type, Handler(receiver, std::move(method)), priority);
    }

    template <std::derived_from<Object> Receiver, class Method>
    void removeEventListener(std::string_view type, Receiver* receiver, Method method)
    {
        removeEventListener(type, Handler(receiver, method));
    }

    /// Removes every listener of that receiver, its closures too.
    void removeEventListeners(const Object* receiver);

    bool hasEventListener(std::string_view type) const;

    /// False when a listener cancelled the event's default action.
    bool dispatchEvent(const Event& event);
    bool dispatchEvent(std::string_view type) { return dispatchEvent(Event(type)); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Listener;

    void notifyListeners(const Event& event);
    void removeListenersIf(const std::function<bool(const Listener&)>& unwanted);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace base
