#pragma once

#include "base/Event.h"
#include "base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

namespace base {

/// A closure that can hear an event: it takes the `Event` or nothing.
template <class F>
concept Closure = std::is_class_v<F> && (std::is_invocable_v<F&> || std::is_invocable_v<F&, const Event&>);

/// What is called for an event. Methods and functions take the event (as any subclass of `Event`) or nothing.
/// A handler holds its receiver weakly and ends with it. Two handlers are equal when they name the same method of the
/// same receiver, or the same function; a closure equals nothing.
class Handler {
public:
    Handler() = default;

    template <class Receiver, class Result, class Class, class... Events>
    Handler(Receiver* receiver, Result (Class::*method)(const Events&...))
        : Handler(receiver, identityOf(method), [object = static_cast<Class*>(receiver), method](const Event& event) {
            (void)event;
            (object->*method)(event.as<Events>()...);
        })
    {
    }

    template <class Result, class... Events>
    Handler(Result (*function)(const Events&...))
        : Handler(nullptr, identityOf(function), [function](const Event& event) {
            (void)event;
            function(event.as<Events>()...);
        })
    {
    }

    /// A closure that ends with `owner`, so it may capture the owner's `this`.
    template <Closure F>
    Handler(Object* owner, F closure)
        : Handler(owner, CLOSURE, [closure = std::move(closure)](const Event& event) mutable {
            if constexpr (std::is_invocable_v<F&, const Event&>)
                closure(event);
            else
                closure();
        })
    {
    }

    template <Closure F>
    Handler(F closure) : Handler(static_cast<Object*>(nullptr), std::move(closure))
    {
    }

    /// Whether there is something to call.
    bool alive() const;
    bool belongsTo(const Object* receiver) const { return receiver && _receiver.get() == receiver; }
    bool operator==(const Handler& other) const;

    /// Calls the handler as a guarded call, keeping its receiver alive meanwhile.
    void call(const Event& event) const;

private:
    using Identity = std::array<std::byte, 2 * sizeof(void*)>;
    using Call = std::function<void(const Event&)>;

    /// The identity of a closure and of an empty handler: it makes a handler equal to none.
    static constexpr Identity CLOSURE{};

    Handler(Object* receiver, const Identity& identity, Call call);

    template <class Pointer>
    static Identity identityOf(Pointer pointer)
    {
        static_assert(sizeof pointer <= sizeof(Identity));
        Identity identity{};
        std::memcpy(identity.data(), &pointer, sizeof pointer);
        return identity;
    }

    Weak<Object> _receiver;
    bool _hasReceiver = false;
    Identity _identity{};
    std::shared_ptr<const Call> _call;
};

}  // namespace base
