#pragma once

#include "engine/scene/Objects.h"
#include "engine/scene/World.h"

#include <span>

namespace engine {

/// The enabled components of a class on active objects, oldest first. The scene must not change during the walk.
template <class T> class AllEnabled {
public:
    struct Iterator {
        std::span<Component* const> Rest;

        T& operator*() const { return static_cast<T&>(*Rest.front()); }
        bool operator==(std::default_sentinel_t) const { return Rest.empty(); }
        void operator++() { *this = StartingAt(Rest.subspan(1)); }
    };

    Iterator begin() const { return StartingAt(ComponentsOfClass(ClassOf<T>())); }
    std::default_sentinel_t end() const { return {}; }

private:
    static Iterator StartingAt(std::span<Component* const> rest) {
        while (!rest.empty() && !rest.front()->IsEnabled()) rest = rest.subspan(1);
        return {rest};
    }
};

/// The scene's settings of one kind: its first enabled `T`, or else the defaults.
template <class T> const T& FirstEnabledOrDefault() {
    for (const T& settings : AllEnabled<T>()) return settings;
    return Service<T>();
}

} // namespace engine
