#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <source_location>
#include <utility>

namespace base {

/// The root of everything that is shared through `Ref`. Objects come from `make`, which calls `construct`.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void construct() {}
};

namespace detail {

std::shared_ptr<Object> adopt(std::unique_ptr<Object> object);
std::shared_ptr<Object> ownerOf(const Object* object);
[[noreturn]] void throwEmptyRef(std::source_location origin = std::source_location::current());

}  // namespace detail

template <class T>
class Weak;

/// Shared ownership of an `Object`, seen as a `T`: its own class, a base or an interface that it implements.
/// It converts to and from `T*`, and `->` throws an `Error` when it is empty. A field may name an incomplete `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// Shares an object that is already owned. One that is being freed gives an empty reference. Explicit, so that a
    /// raw pointer never becomes an owner unseen.
    explicit Ref(T* object)
        : _owner(detail::ownerOf(dynamic_cast<const Object*>(object)))
        , _object(_owner ? object : nullptr)
    {
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _owner(other._owner)
                             , _object(other._object)
    {
    }

    Ref(const Ref&) = default;
    Ref(Ref&& other) noexcept : _owner(std::move(other._owner)), _object(std::exchange(other._object, nullptr)) {}
    ~Ref() = default;

    Ref& operator=(Ref other) noexcept
    {
        _owner.swap(other._owner);
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _object; }
    operator T*() const { return _object; }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!_object)
            detail::throwEmptyRef();
        return _object;
    }

    /// The same object as a `U`, or empty when it is none.
    template <class U>
    Ref<U> as() const
    {
        U* object = dynamic_cast<U*>(_object);
        return object ? Ref<U>(_owner, object) : Ref<U>();
    }

private:
    template <class U>
    friend class Ref;
    template <class U>
    friend class Weak;
    template <class U, class... Arguments>
    friend Ref<U> make(Arguments&&...);

    Ref(std::shared_ptr<Object> owner, T* object) : _owner(std::move(owner)), _object(object) {}

    std::shared_ptr<Object> _owner;
    T* _object = nullptr;
};

/// Observes an object without owning it, and reads as null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : Weak(Ref<T>(object)) {}

    template <class U>
        requires(std::same_as<U, T> || std::convertible_to<U*, T*>)
    Weak(const Ref<U>& object) : _owner(object._owner)
                               , _object(object._object)
    {
    }

    T* get() const { return _owner.expired() ? nullptr : _object; }
    operator T*() const { return get(); }

    Ref<T> lock() const { return _owner.expired() ? Ref<T>() : Ref<T>(_owner.lock(), _object); }

    /// Keeps the object alive for the length of the call.
    Ref<T> operator->() const { return lock(); }

private:
    std::weak_ptr<Object> _owner;
    T* _object = nullptr;
};

/// Allocates a `T` and then calls its `construct`, in which the object is already shared and its overrides are in
/// force.
template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments)
{
    auto allocated = std::make_unique<T>();
    T* object = allocated.get();
    Ref<T> shared(detail::adopt(std::move(allocated)), object);
    object->construct(std::forward<Arguments>(arguments)...);
    return shared;
}

/// The object as a `U`, or empty when it is none.
template <class U, class T>
Ref<U> as(T* object)
{
    return Ref<U>(dynamic_cast<U*>(object));
}

template <class U, class T>
Ref<U> as(const Ref<T>& object)
{
    return object.template as<U>();
}

/// The one instance of a class's private `State` struct: made on first use and never torn down, so that neither the
/// order of static initialisation nor that of destruction matters.
template <class State>
State& classWide()
{
    static State& state = *std::make_unique<State>().release();
    return state;
}

}  // namespace base
