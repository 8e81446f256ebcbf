#pragma once

#include "engine/physics/simulation/Contacts.h"
#include "engine/physics/simulation/FixtureIndex.h"
#include "engine/physics/simulation/HookQueue.h"
#include "engine/physics/simulation/LayerMatrix.h"
#include "engine/physics/simulation/Link.h"
#include "engine/physics/simulation/Solver.h"
#include "engine/physics/simulation/Volumes.h"
#include "engine/scene/System.h"

namespace engine::physics {

/// The physics of one world. It pairs up colliders itself and gives Bullet only the awake bodies with their contacts
/// and joints, so a step costs nothing for what stands still, and no order depends on an address.
class Simulation final : public System {
public:
    Simulation();
    void Simulate() override;

    void Remove(Fixture& fixture);
    void Activate(Body& body);
    void Deactivate(Body& body);
    void Add(Link& link);
    void Remove(Link& link);

    /// Visits the fixtures in a box that `fixture` is allowed to meet.
    template <class Action>
    void ForEachPartner(const Fixture& fixture, const Bounds& box, unsigned roles, Action&& action) const {
        Fixtures.ForEachIn(box, Layers.Meeting(fixture.OnLayer), roles, [&](Fixture& other) {
            if (MayMeet(fixture, other)) action(other);
        });
    }

    long long StepNumber() const { return Steps; }

    /// Tells the bodies of one step apart for the solver.
    int NextSolverIndex() { return SolverIndices++; }
    btRigidBody& SolverBodyOf(const Fixture& fixture) { return fixture.Carrier ? fixture.Carrier->Solved : Ground; }

    LayerMask DefaultQueryLayers() const { return Layers.QueriedByDefault(); }
    FixtureIndex Fixtures;
    Contacts Touching{*this};
    HookQueue Hooks;

private:
    bool MayMeet(const Fixture& a, const Fixture& b) const;

    void CarryRiders();
    void TakeUpChanges();
    void FindContacts();
    void Solve();
    void AddJointsOf(const Body& body);
    void MoveBodies();
    void RetireSleepers();
    void BreakJoints();

    LayerMatrix Layers;
    Volumes Triggers{*this};
    Solver Islands;
    btRigidBody Ground{0, nullptr, nullptr}; ///< stands for all scenery
    std::vector<Body*> Active;               ///< in order of waking; it grows while it is walked
    std::vector<Body*> Moving;
    std::vector<Link*> UnboundLinks;
    std::vector<Link*> SolvedLinks; ///< of this step
    long long Steps = 0;
    int SolverIndices = 0;
};

} // namespace engine::physics
