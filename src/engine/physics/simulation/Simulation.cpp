#include "engine/physics/simulation/Simulation.h"

#include "engine/physics/simulation/Sweep.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Objects.h"

namespace engine::physics {
namespace {

int CountAncestors(const SceneObject& object) { return object.Parent() ? 1 + CountAncestors(*object.Parent()) : 0; }

bool IsSimulated(const Body* body) { return body && body->IsDynamic() && body->IsAwake(); }

} // namespace

void Simulation::Simulate() {
    ++Steps;
    SolverIndices = 0;
    CarryRiders();
    TakeUpChanges();
    FindContacts();
    Solve();
    MoveBodies();

    Fixtures.Refresh();
    Triggers.Update();
    Fixtures.ForgetChanges();
    for (Body* body : Moving) body->Path.clear();
    Islands.SendToSleep();
    Touching.Report();
    RetireSleepers();

    BreakJoints();
    Hooks.Deliver();
}

void Simulation::Remove(Fixture& fixture) {
    Fixtures.Remove(fixture);
    if (fixture.TouchCount == 0) return;
    Triggers.EndTouchesOf(fixture);
    Touching.EndTouchesOf(fixture);
}

void Simulation::Activate(Body& body) {
    if (!std::exchange(body.Listed, true)) Active.push_back(&body);
    for (const Link* link : Links) {
        if (link->Involves(body)) link->WakeBodies();
    }
}

void Simulation::Deactivate(Body& body) {
    if (std::exchange(body.Listed, false)) std::erase(Active, &body);
    for (const Link* link : Links) {
        if (link->Involves(body)) link->WakeBodies();
    }
}

void Simulation::Remove(Link& link) {
    std::erase(Links, &link);
    link.WakeBodies();
}

bool Simulation::MayMeet(const Fixture& a, const Fixture& b) const {
    if (a.Carrier == b.Carrier || !a.Owner.IsEnabled() || std::ranges::count(a.Ignored, Ref<Collider>(b.Owner))) return false;
    if (!a.Carrier || !b.Carrier || a.Is(Role::Trigger) || b.Is(Role::Trigger)) return true;
    return std::ranges::none_of(Links, [&](const Link* link) { return link->Involves(*a.Carrier) && link->Involves(*b.Carrier); });
}

// A dynamic body follows its parent. Were a kinematic parent to travel during the step, it would also push the rider.
void Simulation::CarryRiders() {
    for (std::size_t index = 0; index < Active.size(); ++index) {
        if (Active[index]->Target && Active[index]->HasRider()) Active[index]->ArriveEarly();
    }
}

void Simulation::TakeUpChanges() {
    Fixtures.Refresh();
    for (Link* link : Links) link->Bind(Ground);
    for (Fixture* fixture : Fixtures.Changed()) {
        if (!fixture) continue;
        if (!fixture->Is(Role::Dynamic)) Touching.ForgetPointsOf(*fixture);
        Touching.Disturb(*fixture, 0);
    }
}

void Simulation::FindContacts() {
    RetireSleepers();
    for (std::size_t index = 0; index < Active.size(); ++index) {
        Body& body = *Active[index];
        body.Prepare();
        for (Fixture* fixture : body.Fixtures()) {
            if (fixture->Is(Role::Dynamic)) Touching.Find(*fixture);
            else if (body.Target) Touching.Disturb(*fixture, Length(body.ApproachVelocity) * StepLength);
        }
    }
}

void Simulation::Solve() {
    Islands.Begin(Active);
    for (const Contacts::Pair& pair : Touching) {
        if (pair.SeenStep == Steps) Islands.Add(pair.First->Carrier, pair.Second->Carrier, *pair.Manifold);
    }
    for (Link* link : Links) {
        if (!link->Holds() || (!IsSimulated(&link->Own()) && !IsSimulated(link->Other()))) continue;
        Islands.Add(&link->Own(), link->Other(), link->Prepare());
    }
    Islands.Solve();
}

void Simulation::MoveBodies() {
    Moving = Active;
    for (Body* body : Moving) {
        if (body->IsDynamic() && body->Owner.Continuous) SweepAndSlide(*this, *body);
        body->Nesting = CountAncestors(body->Owner.Object());
    }

    // Parents first, since moving one drags its children off their places.
    std::ranges::sort(Moving, {}, [](const Body* body) { return std::pair(body->Nesting, body->Owner.CreationIndex()); });
    for (Body* body : Moving) body->BeginCommit();
    for (Body* body : Moving) body->Commit();
}

void Simulation::RetireSleepers() {
    std::erase_if(Active, [](Body* body) {
        body->Listed = body->IsAwake();
        return !body->Listed;
    });
}

void Simulation::BreakJoints() {
    // The message may add and remove joints, so each search starts afresh.
    for (;;) {
        const auto broken = std::ranges::find_if(Links, &Link::IsBroken);
        if (broken == Links.end()) return;
        const Ref<SceneObject> object = (*broken)->Owner.Object();
        DestroyImmediately((*broken)->Owner);
        object->Send("OnJointBreak");
    }
}

} // namespace engine::physics
