/*
 * Keeps a record for each pair of touching solid fixtures, with a Bullet manifold for the solver
 * and the data that contact hooks need. During a step, Find and AddImpact renew the pairs that
 * they meet, which stamps them with the step's number. Report then compares the stamps to tell
 * which pairs ended, queues the hooks and clears what holds for one step only. Manifolds of ended
 * pairs go back to a spare list for later ones.
 */
#include "engine/physics/simulation/Contacts.h"

#include "engine/physics/shapes/BulletMath.h"
#include "engine/physics/shapes/ContactGeometry.h"
#include "engine/physics/simulation/Simulation.h"

namespace engine::physics {
namespace {

/// About the touches of a busy moment. Each manifold takes an allocation of its own, and a crowd of new touches in
/// play would otherwise make many at once.
constexpr int ManifoldsMadeAhead = 128;

/// Room made as the world starts, so that the first crowded steps of play allocate nothing.
constexpr std::size_t RoomForPairs = 256, RoomForCandidates = 64, RoomForPoints = 64;

/// Leaves an awake body's calm alone, or nothing in a pile could ever sleep.
void Rouse(const Fixture& fixture) {
    if (fixture.Carrier && fixture.Carrier->IsDynamic() && !fixture.Carrier->IsAwake()) fixture.Carrier->WakeUp();
}

/// The same contact from the other side.
Gap Reversed(const Gap& gap) { return {gap.Distance, gap.Point + gap.Normal * gap.Distance, -gap.Normal}; }

// A body that is not prepared still has the velocity of an earlier step, so it counts as at rest,
// like a fixture without a body.
Vector3 ApproachVelocity(const Fixture& fixture) {
    return fixture.Carrier && fixture.Carrier->IsPrepared() ? fixture.Carrier->ApproachVelocity : Vector3::Zero;
}

} // namespace

Contacts::Contacts(Simulation& home) : Home(home) {
    Pairs.Reserve(RoomForPairs);
    Candidates.reserve(RoomForCandidates);
    Points.reserve(RoomForPoints);
    SpareManifolds.reserve(ManifoldsMadeAhead);
    for (int count = 0; count < ManifoldsMadeAhead; ++count) SpareManifolds.push_back(&NewManifold());
}

// A dynamic fixture wakes just its own body. For others, the dynamic bodies around them are woken,
// as these may have lost or gained support.
void Contacts::Disturb(Fixture& fixture, float reach) {
    Pairs.Resume(fixture);
    if (fixture.Is(Role::Dynamic)) return Rouse(fixture);
    if (fixture.Is(Role::Solid)) {
        Home.ForEachPartner(fixture, Grown(fixture.Form.WorldBounds(), reach + ContactMargin), Role::Dynamic, Rouse);
    }
    // Reaches partners that the search by bounds misses, such as those of a fixture that has moved
    // away or is no longer solid.
    if (fixture.TouchCount == 0) return;
    for (const Pair& pair : Pairs) {
        if (pair.Involves(fixture)) Rouse(pair.First == &fixture ? *pair.Second : *pair.First);
    }
}

// The pairs themselves stay, so this alone ends no touch; only their points go, with the impulses
// stored in them.
void Contacts::ForgetPointsOf(const Fixture& fixture) {
    if (fixture.TouchCount == 0) return;
    Pairs.Resume(fixture);
    for (const Pair& pair : Pairs) {
        if (pair.Involves(fixture)) pair.Manifold->clearManifold();
    }
}

// The fixture must have a prepared body, whose `Depth` grows here to the deepest overlap found.
// All candidates are gathered first, because a contact can only be judged a seam next to the
// others.
void Contacts::Find(Fixture& fixture) {
    Pairs.Resume(fixture);
    Gather(fixture);
    for (const Candidate& candidate : Candidates) {
        // Only a nearer candidate can hide this one. At equal distances the earlier in the list
        // wins, so that two equal ones cannot hide each other and both vanish.
        const auto hides = [&](const Candidate& other) {
            return other.Where.Distance <= candidate.Where.Distance && &other != &candidate &&
                   (other.Where.Distance < candidate.Where.Distance || &other < &candidate) &&
                   IsSeam(candidate.Where, other.Where, fixture.Form);
        };
        if (std::ranges::any_of(Candidates, hides)) continue;

        Rouse(*candidate.Other);
        // Must come before Renew, which reads the other body's solver transform and its approach
        // velocity.
        if (candidate.Other->Carrier) candidate.Other->Carrier->Prepare();
        Pair& pair = Renew(fixture, *candidate.Other);
        AddPoint(pair, pair.First == &fixture ? candidate.Where : Reversed(candidate.Where));
        fixture.Carrier->Depth = Max(fixture.Carrier->Depth, -candidate.Where.Distance);
    }
}

void Contacts::Gather(Fixture& fixture) {
    Candidates.clear();
    Home.ForEachPartner(fixture, Grown(fixture.Form.WorldBounds(), ContactMargin), Role::Solid, [&](Fixture& other) {
        if (other.Is(Role::Dynamic)) {
            // When both bodies are dynamic, each would find the same contact, so the second to
            // look skips a pair already stamped in this step.
            const Pair* known = Pairs.Find(fixture, other);
            if (known && known->SeenStep == Home.StepNumber()) return; // found from the other side
        }
        Points.clear();
        FindContacts(fixture.Form, other.Form, Points);
        for (const Gap& point : Points) Candidates.push_back({&other, point});
    });
}

// The impact is kept apart from the manifold, so it reaches the hooks but adds no point for the
// solver. Renewing the pair also keeps Report from ending it in this step.
void Contacts::AddImpact(Fixture& mover, Fixture& other, const Impact& impact) {
    Pair& pair = Renew(mover, other);
    const Gap where{0, impact.Point, impact.Normal};
    pair.Struck = pair.First == &mover ? where : Reversed(where);
}

Contacts::Pair& Contacts::Renew(Fixture& a, Fixture& b) {
    Pair& pair = Pairs.FindOrAdd(a, b);
    // Only the first call in a step refreshes the pair; later ones return it with the points added
    // since.
    if (std::exchange(pair.SeenStep, Home.StepNumber()) == Home.StepNumber()) return pair;

    if (!pair.Manifold) {
        if (SpareManifolds.empty()) SpareManifolds.push_back(&NewManifold());
        pair.Manifold = SpareManifolds.back();
        SpareManifolds.pop_back();
    }
    const btRigidBody *first = &Home.SolverBodyOf(*pair.First), *second = &Home.SolverBodyOf(*pair.Second);
    // Points are stored in the space of their bodies, so they mean nothing once the manifold
    // serves another two.
    if (pair.Manifold->getBody0() != first || pair.Manifold->getBody1() != second) pair.Manifold->clearManifold();
    pair.Manifold->setBodies(first, second);
    // Recomputes the remembered points from the bodies' new transforms and drops those that have
    // drifted apart.
    pair.Manifold->refreshContactPoints(first->getWorldTransform(), second->getWorldTransform());
    // If the first falls at (0, -5, 0) onto a fixture without a body, this is (0, 5, 0).
    pair.RelativeVelocity = ApproachVelocity(*pair.Second) - ApproachVelocity(*pair.First);
    return pair;
}

btPersistentManifold& Contacts::NewManifold() {
    // A deque does not move its elements when it grows at the end, so pointers held by pairs and
    // spares stay valid.
    return Manifolds.emplace_back(nullptr, nullptr, 0, ContactMargin, BT_LARGE_FLOAT);
}

void Contacts::AddPoint(Pair& pair, const Gap& point) {
    btPersistentManifold& manifold = *pair.Manifold;
    // A negative distance is an overlap: with the point at height 1, an upward normal and a
    // distance of -0.02, the first shape reaches down to 0.98.
    const btVector3 onFirst = ToBullet(point.Point + point.Normal * point.Distance), onSecond = ToBullet(point.Point);
    btManifoldPoint added(manifold.getBody0()->getWorldTransform().invXform(onFirst),
                          manifold.getBody1()->getWorldTransform().invXform(onSecond), ToBullet(point.Normal),
                          point.Distance);
    added.m_positionWorldOnA = onFirst;
    added.m_positionWorldOnB = onSecond;
    // The geometric mean: frictions of 0.4 and 0.9 give 0.6, and a frictionless side makes the
    // contact frictionless.
    added.m_combinedFriction = Sqrt(pair.First->Owner.Friction * pair.Second->Owner.Friction);
    added.m_combinedRestitution = Max(pair.First->Owner.Bounciness, pair.Second->Owner.Bounciness);

    // A point that takes the place of a remembered one starts from its impulse, which steadies stacks.
    if (const int known = manifold.getCacheEntry(added); known >= 0) manifold.replaceContactPoint(added, known);
    else manifold.addManifoldPoint(added);
}

// Ended pairs leave first, so that the second pass advances only lasting ones. There the hook is
// queued before `Struck` and the velocity are cleared, since Announce reads both.
void Contacts::Report() {
    Pairs.RemoveIf([&](const Pair& pair) { return HasEnded(pair); }, [&](Pair& pair) { Farewell(pair); });
    Pairs.KeepIf([&](Pair& pair) {
        const auto phase = HookQueue::Advance(pair, Hook::ContactStay);
        if (phase) Announce(*phase, pair);
        pair.Struck.reset();
        pair.RelativeVelocity = Vector3::Zero;
        return phase || pair.SeenStep == Home.StepNumber();
    });
}

// Puts the point of a sweep's impact, if there is one, ahead of the manifold's points.
void Contacts::Announce(HookQueue::Phase phase, const Pair& pair) {
    Points.clear();
    if (pair.Struck) Points.push_back(*pair.Struck);
    for (int index = 0; index < pair.Manifold->getNumContacts(); ++index) {
        const btManifoldPoint& point = pair.Manifold->getContactPoint(index);
        Points.push_back({point.m_distance1, FromBullet(point.m_positionWorldOnB), FromBullet(point.m_normalWorldOnB)});
    }
    Home.Hooks.AddContact(phase, pair, pair.RelativeVelocity, Points);
}

// A pair that nobody looked for in this step is asleep, and lasts.
bool Contacts::HasEnded(const Pair& pair) const {
    if (pair.SeenStep == Home.StepNumber()) return false;
    const Fixture &a = *pair.First, &b = *pair.Second;
    // A touch needs two solid fixtures and at least one dynamic body, and a change of role can end
    // it even while both sleep.
    if (!a.Is(Role::Solid) || !b.Is(Role::Solid) || (!a.Is(Role::Dynamic) && !b.Is(Role::Dynamic))) return true;
    // A dynamic body prepared in this step would have renewed the pair if it still touched.
    return (a.Is(Role::Dynamic) && a.Carrier->IsPrepared()) || (b.Is(Role::Dynamic) && b.Carrier->IsPrepared());
}

void Contacts::EndTouchesOf(const Fixture& fixture) {
    Pairs.Resume(fixture);
    Pairs.RemoveIf([&](const Pair& pair) { return pair.Involves(fixture); }, [&](Pair& pair) { Farewell(pair); });
}

// Both sides are woken because either may have rested on the other. The manifold is emptied before
// it becomes a spare: if the same two bodies got it again, Renew would keep its old points.
void Contacts::Farewell(Pair& pair) {
    Rouse(*pair.First);
    Rouse(*pair.Second);
    pair.Manifold->clearManifold();
    SpareManifolds.push_back(pair.Manifold);
    Home.Hooks.AddContact(HookQueue::Phase::Exit, pair);
}

} // namespace engine::physics
