#pragma once

#include "engine/physics/simulation/HookQueue.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <deque>

namespace engine::physics {

/// Tracks where solid fixtures touch, for the solver and for the contact hooks.
class Contacts {
public:
    struct Pair : Touch {
        btPersistentManifold* Manifold = nullptr; ///< its first body is `First`'s
        std::optional<Gap> Struck;                ///< where a sweep met it in this step, as `First` sees it
        Vector3 RelativeVelocity;                 ///< as `First` sees it
    };

    explicit Contacts(Simulation& home);

    auto begin() { return Pairs.begin(); }
    auto end() { return Pairs.end(); }

    /// Wakes whatever a fixture's change may concern, within `reach` of it.
    void Disturb(Fixture& fixture, float reach);

    /// Drops the points that are remembered from earlier steps, which a teleport makes wrong.
    void ForgetPointsOf(const Fixture& fixture);

    /// Finds the contacts of a prepared dynamic body's fixture, and wakes what it touches.
    void Find(Fixture& fixture);

    /// Notes a contact that a sweep ran into.
    void AddImpact(Fixture& mover, Fixture& other, const Impact& impact);

    /// After the bodies have moved: queues this step's hooks.
    void Report();
    void EndTouchesOf(const Fixture& fixture);

private:
    struct Candidate {
        Fixture* Other;
        Gap Where;
    };

    void Gather(Fixture& fixture);
    Pair& Renew(Fixture& a, Fixture& b);
    btPersistentManifold& NewManifold();
    static void AddPoint(Pair& pair, const Gap& point);
    void Announce(HookQueue::Phase phase, const Pair& pair);
    bool HasEnded(const Pair& pair) const;
    void Farewell(Pair& pair);

    Simulation& Home;
    TouchTable<Pair> Pairs;
    std::deque<btPersistentManifold> Manifolds;
    std::vector<btPersistentManifold*> SpareManifolds;
    std::vector<Candidate> Candidates;
    std::vector<Gap> Points;
};

} // namespace engine::physics
