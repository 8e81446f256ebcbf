#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace engine {

/// The order in which components are created, started and ticked: by priority, then oldest first.
inline bool RunsBefore(const Component* a, const Component* b) {
    if (a->Class().Priority != b->Class().Priority) return a->Class().Priority < b->Class().Priority;
    return a->CreationIndex() < b->CreationIndex();
}

/// The running components that have each tick hook. A component that joins during a pass waits for the next one.
class TickLists {
public:
    /// The component has begun to run: it will be started if it has not been yet, and then ticked.
    void Add(Component& component);

    /// The component has stopped running.
    void Remove(const Component& component);

    void StartWaiting();

    /// Starts what is waiting, then calls one of the three tick hooks.
    void Run(Hook hook);

    /// Drops the entries of stopped components; must come before their memory is freed.
    void Sweep();

private:
    struct TickList {
        std::vector<Component*> Members;
        std::vector<Component*> Joining;
        bool HasStopped = false;
    };

    void Update(std::size_t list);

    std::array<TickList, 3> Lists; ///< indexed by `Hook`
    std::vector<Component*> Waiting, Starting, Merged;
};

} // namespace engine
