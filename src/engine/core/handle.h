#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {

/// Names one life. A slot is used again, but under a new generation. The default value is never alive.
struct Life {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const;
    bool operator==(const Life&) const = default;
};

/// Anything that a `Handle` can point at and that can own tweens, routines and listeners. Main thread only.
class Object {
public:
    Object();
    /// A copy is another object, with a life of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    bool IsAlive() const { return life_.IsAlive(); }
    Life GetLife() const { return life_; }

protected:
    /// Kills every handle to this object, and all that it owns, ahead of its destructor.
    void EndLife();

private:
    Life life_;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& type);

/// A pointer that knows when its object is gone. Test it like a pointer; using a dead one throws.
/// `T` may be incomplete where a handle is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), life_(object ? object->GetLife() : Life{}) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// Null once the object is gone.
    T* Get() const { return life_.IsAlive() ? object_ : nullptr; }
    explicit operator bool() const { return life_.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life_.IsAlive()) ThrowDeadHandle(typeid(Handle));
        return *object_;
    }

    /// Equal when they name the same object, living or not.
    bool operator==(const Handle& other) const { return life_ == other.life_; }

private:
    T* object_ = nullptr;
    Life life_;
};

/// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(const Object& owner, Callback callback) {
    return [life = owner.GetLife(), callback = std::move(callback)](auto&&... arguments) {
        if (life.IsAlive()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace engine
