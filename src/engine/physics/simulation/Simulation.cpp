/*
 * Runs the physics step of a world: outside changes are taken up, contacts found, islands solved
 * and bodies moved, and only then does game code hear of it. The list of awake bodies drives the
 * work, and it can grow during the step as contacts and joints wake others. Pairs and links carry
 * the number of the step that last used them, which tells current ones from leftovers. Fixtures,
 * bodies and links are held by plain pointer, so each has to be taken out before it goes.
 */
#include "engine/physics/simulation/Simulation.h"

#include "engine/physics/Joint.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Sweep.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Objects.h"

namespace engine::physics {
namespace {

/// Room made as the world starts for the bodies and joints of a step, and in each jointed body for the joints that
/// hold it, so that crowded steps and joints taking hold in play allocate nothing. More only costs a larger list.
constexpr std::size_t RoomForBodies = 256, RoomForJoints = 64, RoomForJointsOfABody = 8;

int CountAncestors(const SceneObject& object) { return object.Parent() ? 1 + CountAncestors(*object.Parent()) : 0; }

void WakeJoined(const Body& body) {
    for (const Link* link : body.Links) link->WakeBodies();
}

} // namespace

void Simulation::Simulate() {
    // Raised before anything else, since `Solve` compares the stamps on pairs and links with this
    // number.
    ++Steps;
    SolverIndices = 0;
    CarryRiders();
    TakeUpChanges();
    FindContacts();
    Solve();
    MoveBodies();

    // Takes up the moves just committed, so that the triggers are updated against the final
    // places. Forgetting the changes afterwards keeps the step's own moves from reaching
    // `TakeUpChanges` in the next step as if they came from outside.
    Fixtures.Refresh();
    Triggers.Update();
    Fixtures.ForgetChanges();
    for (Body* body : Moving) body->Path.clear();
    Islands.SendToSleep();
    Touching.Report();
    RetireSleepers();

    // Joint messages and hooks run game code that may add or remove anything, so they come after
    // the last use of the step's lists of bodies.
    BreakJoints();
    Hooks.Deliver();
}

Simulation::Simulation() {
    Active.reserve(RoomForBodies);
    Moving.reserve(RoomForBodies);
    SolvedLinks.reserve(RoomForJoints);
}

void Simulation::Add(Link& link) {
    // Only queued here; the constraint is built in the next step, from where the bodies stand
    // then.
    UnboundLinks.push_back(&link);
    for (const Ref<RigidBody>& body : {link.Owner.GetComponent<RigidBody>(), link.Owner.ConnectedBody}) {
        if (body && body->Simulated().Links.capacity() < RoomForJointsOfABody)
            body->Simulated().Links.reserve(RoomForJointsOfABody);
    }
}

void Simulation::Remove(Fixture& fixture) {
    Fixtures.Remove(fixture);
    if (fixture.TouchCount == 0) return;
    Triggers.EndTouchesOf(fixture);
    Touching.EndTouchesOf(fixture);
}

void Simulation::Activate(Body& body) {
    if (!std::exchange(body.Listed, true)) Active.push_back(&body);
}

void Simulation::Deactivate(Body& body) {
    if (std::exchange(body.Listed, false)) std::erase(Active, &body);
    WakeJoined(body);
}

void Simulation::Remove(Link& link) {
    std::erase(UnboundLinks, &link);
    // `BreakJoints` searches this list again after each message, so a removed link left in it
    // would be a dangling pointer.
    std::erase(SolvedLinks, &link);
    link.Release();
}

bool Simulation::MayMeet(const Fixture& a, const Fixture& b) const {
    // Fixtures of one body share a carrier and never meet. Two without a carrier compare equal as
    // well, so scenery does not meet scenery.
    if (a.Carrier == b.Carrier || std::ranges::count(a.Ignored, Ref<Collider>(b.Owner))) return false;
    // Only solid fixtures of two jointed bodies are kept apart; a trigger on one of them still
    // notices the other.
    if (!a.Carrier || !b.Carrier || a.Is(Role::Trigger) || b.Is(Role::Trigger)) return true;
    return std::ranges::none_of(a.Carrier->Links, [&](const Link* link) { return link->Involves(*b.Carrier); });
}

// A dynamic body follows its parent. Were a kinematic parent to travel during the step, it would also push the rider.
void Simulation::CarryRiders() {
    for (std::size_t index = 0; index < Active.size(); ++index) {
        if (Active[index]->Target && Active[index]->HasRider()) Active[index]->ArriveEarly();
    }
}

void Simulation::TakeUpChanges() {
    Fixtures.Refresh();
    // A link that still lacks a body stays in the list and is tried again in the next step.
    std::erase_if(UnboundLinks, [&](Link* link) { return link->Bind(Ground); });
    for (Fixture* fixture : Fixtures.Changed()) {
        if (!fixture) continue;
        if (!fixture->Is(Role::Dynamic)) Touching.ForgetPointsOf(*fixture);
        Touching.Disturb(*fixture, 0);
    }
}

void Simulation::FindContacts() {
    // Drops bodies that fell asleep since the last step, before any work is spent on them.
    RetireSleepers();
    // Walked by index because bodies woken on the way are appended, which may reallocate the list.
    // They get their turn in this same loop.
    for (std::size_t index = 0; index < Active.size(); ++index) {
        Body& body = *Active[index];
        body.Prepare();
        // Both ends of a joint have to be awake by the time of the solve, as `Solver::Begin`
        // numbers only the bodies in `Active`.
        WakeJoined(body);
        for (Fixture* fixture : body.Fixtures()) {
            if (fixture->Is(Role::Dynamic)) Touching.Find(*fixture);
            else if (body.Target) Touching.Disturb(*fixture, Length(body.ApproachVelocity) * StepLength);
        }
    }
}

void Simulation::Solve() {
    Islands.Begin(Active);
    for (const Contacts::Pair& pair : Touching) {
        // A pair may outlast the step that last saw it; such a pair must not push its bodies.
        if (pair.SeenStep == Steps) Islands.Add(pair.First->Carrier, pair.Second->Carrier, *pair.Manifold);
    }
    SolvedLinks.clear();
    for (const Body* body : Active) {
        if (body->IsDynamic()) AddJointsOf(*body);
    }
    Islands.Solve();
}

void Simulation::AddJointsOf(const Body& body) {
    for (Link* link : body.Links) {
        // A joint is listed by both of its bodies, and the stamp lets it through once per step.
        // Starting from dynamic bodies only also guarantees the solver at least one that can move.
        if (!link->Holds() || std::exchange(link->SolvedStep, Steps) == Steps) continue;
        SolvedLinks.push_back(link);
        Islands.Add(&link->Own(), link->Other(), link->Prepare());
    }
}

void Simulation::MoveBodies() {
    // A copy, so that sorting by depth leaves the order of waking in `Active` alone. `Simulate`
    // uses it again to clear the paths.
    Moving = Active;
    for (Body* body : Moving) {
        if (body->IsDynamic() && body->Owner.Continuous) SweepAndSlide(*this, *body);
        // A root object has 0 and its child 1. Equal depths are ordered by creation, which keeps
        // the result independent of addresses.
        body->Nesting = CountAncestors(body->Owner.Object());
    }

    // Parents first, since moving one drags its children off their places.
    std::ranges::sort(Moving, {},
                      [](const Body* body) { return std::pair(body->Nesting, body->Owner.CreationIndex()); });
    for (Body* body : Moving) body->BeginCommit();
    for (Body* body : Moving) body->Commit();
}

void Simulation::RetireSleepers() {
    std::erase_if(Active, [](Body* body) {
        // The flag has to change along with the list, or `Activate` would refuse to put the body
        // back.
        body->Listed = body->IsAwake();
        return !body->Listed;
    });
}

void Simulation::BreakJoints() {
    // The message may add and remove joints, so each search starts afresh.
    for (;;) {
        const auto broken = std::ranges::find_if(SolvedLinks, &Link::IsBroken);
        if (broken == SolvedLinks.end()) return;
        // Taken before the joint is destroyed, since the link and its owner cannot be used
        // afterwards.
        const Ref<SceneObject> object = (*broken)->Owner.Object();
        DestroyImmediately((*broken)->Owner);
        object->Send("OnJointBreak");
    }
}

} // namespace engine::physics
