/*
 * Answers ray, sphere and overlap questions from the simulation's fixture index. Raycast, Linecast
 * and SphereCast all end in CastAlong, which walks the fixtures on the path and lets a callback
 * decide how far to go on: to the nearest hit so far, or to the full length for RaycastAll. The
 * overlap functions build a convex shape for FindOverlaps. Both ways go through CurrentFixtures,
 * which refreshes the shared index first.
 */
#include "engine/physics/Queries.h"

#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using namespace physics;

/// Stands in for an endless cast: far past the edge of any stage.
constexpr float LongestCast = 1e5f;

const FixtureIndex& CurrentFixtures() {
    FixtureIndex& fixtures = Service<Simulation>().Fixtures;
    fixtures.Refresh();
    return fixtures;
}

unsigned RolesFor(TriggerQuery triggers) { return triggers == TriggerQuery::Include ? Role::Any : Role::Solid; }

/// Calls `found` with the hit on each collider in the way of a sphere, or of a ray when the radius is 0. It returns
/// the distance to which the search should go on.
template <class Action>
void CastAlong(Vector3 origin, float radius, Vector3 direction, float length, LayerMask layers, TriggerQuery triggers,
               Action found) {
    direction = Normalized(direction);
    // The one sum tests origin, direction and radius together, and the negated comparison also
    // turns away a NaN length.
    if (!(length > 0) || direction == Vector3::Zero || !IsFinite(origin + direction * radius)) return;

    // The default length is Infinity, and infinity times a zero component would put NaN into the
    // motion.
    length = Min(length, LongestCast);
    Vector3 motion = direction * length;
    CurrentFixtures().ForEachAlong(origin, motion, radius, layers, RolesFor(triggers), [&](Fixture& fixture) {
        const auto impact = radius > 0 ? fixture.Form.Cast(Convex::Sphere(origin, radius), motion)
                                       : fixture.Form.CastRay(origin, motion);
        if (!impact || impact->StartedInside || !(length > 0)) return;
        // Fraction counts along the current motion, so length and motion must shrink together.
        // With length 10, a hit at 0.5 gives distance 5; if the search then shrinks to 5, a hit at
        // 0.4 lies at 2.
        length = Min(length, found(RaycastHit{impact->Point, impact->Normal, impact->Fraction * length, fixture.Owner}));
        motion = direction * length;
    });
}

Overlaps FindOverlaps(const Convex& piece, LayerMask layers, TriggerQuery triggers) {
    Overlaps found;
    CurrentFixtures().ForEachIn(piece.WorldBounds(), layers, RolesFor(triggers), [&](Fixture& fixture) {
        if (fixture.Form.Overlaps(piece)) found.Add(fixture.Owner);
    });
    return found;
}

} // namespace

const Ref<Collider>& Overlaps::operator[](int index) const {
    if (index < 0 || index >= Used) ThrowOutOfRange(index, static_cast<std::size_t>(Used));
    return begin()[index];
}

void Overlaps::Add(Collider& collider) {
    // Runs once, when the 33rd collider arrives: the 32 in Few are copied to Crowd, which is the
    // list in use from then on.
    if (Used == std::ssize(Few)) Crowd.assign(Few.begin(), Few.end());
    if (!Crowd.empty()) Crowd.emplace_back();

    Ref<Collider>* const items = Crowd.empty() ? Few.data() : Crowd.data();
    int place = Used++;
    // One step of an insertion sort keeps the oldest first: adding index 5 to 2, 4, 9 shifts 9 up
    // and puts 5 in its place. An empty reference has no index to read and stops the shift.
    for (; place > 0 && items[place - 1] && items[place - 1]->CreationIndex() > collider.CreationIndex(); --place) {
        items[place] = items[place - 1];
    }
    items[place] = collider;
}

LayerMask DefaultQueryLayers() { return Service<Simulation>().DefaultQueryLayers(); }

bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float length, LayerMask layers,
                TriggerQuery triggers) {
    hit = {};
    CastAlong(origin, Max(radius, 0.0f), direction, length, layers, triggers, [&](const RaycastHit& nearer) {
        // CastAlong now searches no farther than this hit, so a later call brings one at least as
        // near and may overwrite it.
        hit = nearer;
        return hit.Distance;
    });
    return static_cast<bool>(hit);
}

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float length, LayerMask layers, TriggerQuery triggers) {
    return SphereCast(origin, 0, direction, hit, length, layers, triggers);
}

bool Raycast(Vector3 origin, Vector3 direction, float length, LayerMask layers, TriggerQuery triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, length, layers, triggers);
}

bool Linecast(Vector3 from, Vector3 to, RaycastHit& hit, LayerMask layers, TriggerQuery triggers) {
    return Raycast(from, to - from, hit, Distance(from, to), layers, triggers);
}

bool Linecast(Vector3 from, Vector3 to, LayerMask layers, TriggerQuery triggers) {
    return Raycast(from, to - from, Distance(from, to), layers, triggers);
}

void RaycastAll(Vector3 origin, Vector3 direction, List<RaycastHit>& hits, float length, LayerMask layers,
                TriggerQuery triggers) {
    hits.clear();
    CastAlong(origin, 0, direction, length, layers, triggers, [&](const RaycastHit& hit) {
        hits.push_back(hit);
        return Infinity;
    });
    // Colliders at the same distance are ordered by age, so the result does not depend on the
    // order of the index's walk.
    std::ranges::sort(hits, {}, [](const RaycastHit& hit) { return std::pair(hit.Distance, hit.Collider->CreationIndex()); });
}

Overlaps OverlapSphere(Vector3 center, float radius, LayerMask layers, TriggerQuery triggers) {
    return FindOverlaps(Convex::Sphere(center, radius), layers, triggers);
}

Overlaps OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask layers, TriggerQuery triggers) {
    return FindOverlaps(Convex::Box({center, rotation}, halfExtents), layers, triggers);
}

Overlaps OverlapCapsule(Vector3 from, Vector3 to, float radius, LayerMask layers, TriggerQuery triggers) {
    return FindOverlaps(Convex::Capsule(from, to, radius), layers, triggers);
}

} // namespace engine
