/*
 * Splits the awake bodies, with their contacts and joints, into islands that cannot affect each
 * other, and solves each one separately. Beginning gives every dynamic body an island of its own,
 * and each contact or joint added merges the islands of its two ends. Solving sorts the members by
 * island, and the sleep test later walks that same sorted list. The calls therefore have to come
 * in that order, and the bodies have to outlive the last one.
 */
#include "engine/physics/simulation/Solver.h"

#include "engine/scene/Clock.h"

namespace engine::physics {

namespace {

/// Room made as the world starts, so that the first crowded steps of play allocate nothing.
constexpr std::size_t RoomForMembers = 512, RoomForIslandParts = 256, RoomForIslandJoints = 64;

} // namespace

Solver::Solver() {
    Members.reserve(RoomForMembers);
    MergedInto.reserve(RoomForIslandParts);
    IslandBodies.reserve(RoomForIslandParts);
    IslandContacts.reserve(RoomForIslandParts);
    IslandJoints.reserve(RoomForIslandJoints);

    Settings.m_timeStep = StepLength;
    Settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    Settings.m_leastSquaresResidualThreshold = 1e-8f; // stops iterating once nothing changes
    Settings.m_restitutionVelocityThreshold = 1;      // units per second; slower impacts do not bounce

    // Half of any overlap is undone in each step by position alone, so that it never throws a body.
    Settings.m_splitImpulse = true;
    // Bullet corrects an overlap through velocity unless it is deeper than this. At a threshold of
    // -0.04, an overlap of 0.02 would still push the bodies apart with speed; at 0, none does.
    Settings.m_splitImpulsePenetrationThreshold = 0;
    Settings.m_erp2 = 0.5f;
}

void Solver::Begin(std::span<Body* const> bodies) {
    Members.clear();
    MergedInto.clear();
    for (Body* body : bodies) {
        if (!body->IsDynamic()) continue;
        // The number is an index into `MergedInto`, where an entry that names itself is a root.
        body->Island = static_cast<int>(MergedInto.size());
        MergedInto.push_back(body->Island);
        Members.push_back({.Island = body->Island, .Mover = body});
    }
}

void Solver::Add(Body* first, Body* second, btPersistentManifold& contact) {
    Members.push_back({.Island = Unite(first, second), .Contact = &contact});
}

void Solver::Add(Body* first, Body* second, btTypedConstraint& joint) {
    Members.push_back({.Island = Unite(first, second), .Joint = &joint});
}

int Solver::Unite(const Body* first, const Body* second) {
    // Only dynamic bodies join islands, so two crates on the same floor stay separate. If the
    // first is not dynamic, the second has to be, as it is used unchecked.
    if (!first || !first->IsDynamic()) return second->Island;
    if (second && second->IsDynamic()) MergedInto[RootOf(second->Island)] = RootOf(first->Island);
    // This need not be the root, since later merges may move it; `Solve` looks up the final root.
    return first->Island;
}

// Shortens the chain as it climbs. With 3 under 2, 2 under 1 and 1 under 0, a search from 3 hangs
// 3 directly under 1 and then arrives at 0.
int Solver::RootOf(int island) {
    while (MergedInto[island] != island) island = MergedInto[island] = MergedInto[MergedInto[island]];
    return island;
}

template <class Action> void Solver::ForEachIsland(Action action) {
    for (auto first = Members.begin(); first != Members.end();) {
        // Finds whole islands only while equal numbers lie side by side, that is, after the sort
        // in `Solve`.
        const auto last = std::find_if(first, Members.end(), [&](const Member& m) { return m.Island != first->Island; });
        action(std::span<const Member>(first, last));
        first = last;
    }
}

void Solver::Solve() {
    for (int order = 0; Member & member : Members) {
        member.Island = RootOf(member.Island);
        // The sort is not stable by itself, so the order of adding breaks ties. It also puts an
        // island's bodies ahead of its contacts and joints, because `Begin` adds them first.
        member.Order = order++;
    }
    std::ranges::sort(Members, {}, [](const Member& member) { return std::pair(member.Island, member.Order); });
    ForEachIsland([&](std::span<const Member> island) { SolveIsland(island); });
}

void Solver::SolveIsland(std::span<const Member> island) {
    // A single member is always a body, since a contact or joint shares the island of a dynamic
    // body. With nothing acting between bodies, the solver can be skipped.
    if (island.size() == 1) return island.front().Mover->Integrate(false);

    IslandBodies.clear();
    IslandContacts.clear();
    IslandJoints.clear();
    Settings.m_numIterations = 1;
    for (const Member& member : island) {
        if (member.Contact) IslandContacts.push_back(member.Contact);
        if (member.Joint) IslandJoints.push_back(member.Joint);
        if (!member.Mover) continue;
        IslandBodies.push_back(&member.Mover->Solved);
        // The most demanding body decides for its island: with 4 and 10 asked for, all get 10.
        Settings.m_numIterations = Max(Settings.m_numIterations, member.Mover->Owner.SolverIterations);
    }
    Impulses.solveGroup(IslandBodies.data(), static_cast<int>(IslandBodies.size()), IslandContacts.data(),
                        static_cast<int>(IslandContacts.size()), IslandJoints.data(),
                        static_cast<int>(IslandJoints.size()), Settings, nullptr, nullptr);
    // The bodies are the first members of the island, so their count marks where they end.
    for (const Member& member : island.first(IslandBodies.size())) member.Mover->Integrate(true);
}

void Solver::SendToSleep() {
    ForEachIsland([](std::span<const Member> island) {
        // One restless body keeps its whole island awake; otherwise part of a stack could freeze
        // while the rest still moves.
        if (std::ranges::any_of(island, [](const Member& m) { return m.Mover && !m.Mover->IsDrowsy(); })) return;
        for (const Member& member : island) {
            if (member.Mover) member.Mover->Sleep();
        }
    });
}

} // namespace engine::physics
