#pragma once

#include "base/Error.h"
#include "base/Ref.h"

#include <string>
#include <string_view>

namespace base {

class EventDispatcher;

/// A named notice. Listeners get it as a constant, but may still stop it or cancel its default action.
class Event {
public:
    /// Also `UIPickerView::CHANGE`, and `UITreeNavigation::COMPLETE`.
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view RESIZE = "resize";

    static constexpr bool BUBBLES = true;

    explicit Event(std::string_view type, bool bubbles = false) : _type(type), _bubbles(bubbles) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event();

    const std::string& type() const { return _type; }
    bool bubbles() const { return _bubbles; }

    /// The object on which the event was dispatched, or empty when it is no `T`.
    template <class T = EventDispatcher>
    Ref<T> target() const
    {
        return _progress.target.lock().template as<T>();
    }

    /// The object whose listeners are being called, or empty when it is no `T`.
    template <class T = EventDispatcher>
    Ref<T> currentTarget() const
    {
        return _progress.currentTarget.lock().template as<T>();
    }

    /// The event as the subclass that a listener expects; an `Error` when it is none.
    template <class E>
    const E& as() const
    {
        if (const auto* event = dynamic_cast<const E*>(this))
            return *event;
        throw Error("A listener for \"" + _type + "\" got another kind of event");
    }

    /// The remaining listeners of the current object still hear the event; its ancestors do not.
    void stopPropagation() const { _progress.stopped = true; }
    void stopImmediatePropagation() const { _progress.stopped = _progress.stoppedAtOnce = true; }
    void preventDefault() const { _progress.defaultPrevented = true; }

    bool isStopped() const { return _progress.stopped; }
    bool isDefaultPrevented() const { return _progress.defaultPrevented; }

private:
    friend class EventDispatcher;

    struct Progress {
        Weak<EventDispatcher> target;
        Weak<EventDispatcher> currentTarget;
        bool underWay = false;
        bool stopped = false;
        bool stoppedAtOnce = false;
        bool defaultPrevented = false;
    };

    std::string _type;
    bool _bubbles;
    mutable Progress _progress;
};

}  // namespace base
