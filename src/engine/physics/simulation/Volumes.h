#pragma once

#include "engine/physics/simulation/TouchTable.h"

namespace engine::physics {

/// Tracks what lies in which trigger. Only fixtures that have changed are looked at, so idle triggers cost nothing.
class Volumes {
public:
    explicit Volumes(Simulation& home) : Home(home) {}

    /// After the bodies have moved: queues this step's hooks.
    void Update();
    void EndTouchesOf(const Fixture& fixture);

private:
    struct Overlap : Touch {
        bool InPassing = false; ///< crossed within one step, and left already
        bool HasStayed = false;
    };

    void Examine(Fixture& fixture);
    void ExaminePath(Fixture& fixture);
    bool HasEnded(const Overlap& overlap) const;
    void Farewell(const Overlap& overlap);

    Simulation& Home;
    TouchTable<Overlap> Overlaps;
};

} // namespace engine::physics
