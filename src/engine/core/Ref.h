#pragma once

#include "engine/core/Error.h"

#include <concepts>
#include <cstdint>
#include <type_traits>

namespace engine {

class Entity;

namespace detail {
/// What references point at. Slots are recycled but never freed, so a stale reference can always be tested.
struct Slot {
    Entity* Target = nullptr;
    std::uint32_t Generation = 0;
};

struct Handle {
    Slot* Home = nullptr;
    std::uint32_t Generation = 0;

    Entity* Target() const { return Home && Home->Generation == Generation ? Home->Target : nullptr; }
};
} // namespace detail

/// Anything that a `Ref` can point at: scene objects and components.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// A destroyed entity keeps its memory until the frame ends, so code that is running in it can finish.
    bool IsDestroyed() const { return !Self.Target(); }

protected:
    /// Makes every reference to this entity read as none.
    void Expire();

private:
    template <class T> friend class Ref;
    detail::Handle Self;
};

/// A weak reference: it reads as none once its target is destroyed, and following none throws.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U> Ref(U& target) : Link(static_cast<const Entity&>(target).Self) {}
    template <std::derived_from<T> U> Ref(U* target) {
        if (target) Link = static_cast<const Entity*>(target)->Self;
    }
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Link(other.Link) {}

    /// Null for none.
    T* Get() const { return static_cast<T*>(Link.Target()); }

    explicit operator bool() const { return Link.Target() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        Entity* target = Link.Target();
        if (!target) ThrowNone();
        return *static_cast<T*>(target);
    }

    /// The same target as a subclass; none when it is something else.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Link.Target()); }

    template <class U> bool operator==(const Ref<U>& other) const { return Link.Target() == other.Link.Target(); }
    bool operator==(const Entity* other) const { return Link.Target() == other; }
    bool operator==(const Entity& other) const { return Link.Target() == &other; }

private:
    template <class U> friend class Ref;
    detail::Handle Link;
};

template <class T> inline constexpr bool IsRef = false;
template <class T> inline constexpr bool IsRef<Ref<T>> = true;

} // namespace engine
