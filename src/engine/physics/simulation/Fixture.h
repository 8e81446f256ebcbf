#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/shapes/Shape.h"

namespace engine::physics {

class Body;
class Simulation;

/// What a fixture is to the simulation. A search names the roles that it wants, so they combine as bits.
struct Role {
    static constexpr unsigned Scenery = 1, Kinematic = 2, Dynamic = 4, LooseTrigger = 8, CarriedTrigger = 16;

    static constexpr unsigned Solid = Scenery | Kinematic | Dynamic;
    static constexpr unsigned Trigger = LooseTrigger | CarriedTrigger;
    static constexpr unsigned Carried = Kinematic | Dynamic | CarriedTrigger;
    static constexpr unsigned Any = Solid | Trigger;
};

/// The simulation's view of a collider, as of the last `FixtureIndex::Refresh`.
struct Fixture {
    static constexpr int Unlisted = -1;

    explicit Fixture(Collider& owner) : Owner(owner) {}

    bool Is(unsigned roles) const { return (Plays & roles) != 0; }

    Collider& Owner;
    Simulation* Home = nullptr; ///< null outside the world
    int PendingSlot = Unlisted; ///< its place among those that await a refresh
    int ChangedSlot = Unlisted; ///< its place among those that changed since the last step
    bool NeedsRebuild = false;  ///< more than its pose has changed
    unsigned Plays = 0;         ///< its role; none outside the world or without a shape
    Vector3 Scale;              ///< that the shape was made for
    Shape Form;
    Layer OnLayer;
    Body* Carrier = nullptr;
    int Leaf = Unlisted;
    int TouchCount = 0;
    int ParkedCount = 0; ///< of its touches
    std::vector<Ref<Collider>> Ignored;
};

} // namespace engine::physics
