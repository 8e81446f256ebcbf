#pragma once

#include "engine/physics/simulation/Body.h"

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine::physics {

/// Has Bullet resolve contacts and joints, an island at a time. An island is a set of dynamic bodies that touch or
/// are joined: they share an iteration count, and fall asleep together.
class Solver {
public:
    Solver();

    /// Starts a step with each of these bodies on an island of its own.
    void Begin(std::span<Body* const> bodies);

    /// One of the two bodies may be null or kinematic.
    void Add(Body* first, Body* second, btPersistentManifold& contact);
    void Add(Body* first, Body* second, btTypedConstraint& joint);

    /// Integrates every body.
    void Solve();

    /// Puts the islands to sleep whose bodies are all drowsy.
    void SendToSleep();

private:
    /// A body, a contact or a joint.
    struct Member {
        int Island = 0;
        int Order = 0;
        Body* Mover = nullptr;
        btPersistentManifold* Contact = nullptr;
        btTypedConstraint* Joint = nullptr;
    };

    int Unite(const Body* first, const Body* second);
    int RootOf(int island);
    void SolveIsland(std::span<const Member> island);
    template <class Action> void ForEachIsland(Action action);

    btSequentialImpulseConstraintSolver Impulses;
    btContactSolverInfo Settings;
    std::vector<Member> Members;
    std::vector<int> MergedInto;
    std::vector<btCollisionObject*> IslandBodies;
    std::vector<btPersistentManifold*> IslandContacts;
    std::vector<btTypedConstraint*> IslandJoints;
};

} // namespace engine::physics
