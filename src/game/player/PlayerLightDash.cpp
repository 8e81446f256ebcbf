/*
 * Finds the rings that a light dash can start from and follow. `CanLightDash` refills
 * `LightDashRings`, and the other searches work on that list by index, so it has to run first and
 * an index means nothing after a refill. Entries can become empty in between, hence the null tests
 * in the later searches.
 */
#include "game/player/PlayerBase.h"

#include "game/core/curves/BezierCurve.h"
#include "game/objects/rings/Ring.h"

namespace game {
namespace {

// The least dot product of the heading and the way to a ring.
constexpr float StartCone = 0.5f;
// About 63 degrees to either side, slightly wider than the 60 degrees for a start.
constexpr float FollowCone = 0.45f;

constexpr float OnLineDistance = 1; ///< a ring nearer than this to its place on the curve is part of the line
constexpr float LastRingReach = 6;
constexpr float GroundReach = 1;

// `heading` must have a length of 1, or the cone changes its width.
bool LiesAhead(Vector3 offset, Vector3 heading, float reach, float cone) {
    return Length(offset) < reach && Dot(Normalized(offset), heading) > cone;
}

} // namespace

bool PlayerBase::CanLightDash(float distance) {
    const auto tagged = ObjectsWithTag("LightDashable");
    LightDashRings.assign(tagged.begin(), tagged.end());
    for (int index = 0; index < LightDashRings.Count(); ++index) {
        const Vector3 ring = LightDashRings[index]->Position();
        if (!LiesAhead(ring - Position(), Forward(), distance, StartCone)) continue;
        // A ring without a curve is infinitely far from it and so never starts a dash.
        if (GetRingSplineDist(index, ring) < OnLineDistance) return true;
    }
    return false;
}

Ref<BezierCurve> PlayerBase::GetRingSpline(int index) const {
    const auto holder = LightDashRings.OrNone(index);
    const auto ring = holder ? holder->GetComponent<Ring>() : nullptr;
    return ring ? GetSpline(ring->SplineName) : nullptr;
}

float PlayerBase::GetRingSplineDist(int index, Vector3 position) const {
    const auto spline = GetRingSpline(index);
    if (!spline) return Infinity;
    return Distance(position, spline->GetPosition(LightDashRings[index]->GetComponent<Ring>()->SplineTime));
}

// Measures from the ignored ring if there is one, otherwise from the player, but looks along the
// player's heading in both cases. Returns -1 if nothing fits.
int PlayerBase::ClosestLightDashRing(float distance, int ignore) const {
    const auto ignored = LightDashRings.OrNone(ignore);
    const Vector3 origin = ignored ? ignored->Position() : Position();
    int closest = -1;
    for (int index = 0; index < LightDashRings.Count(); ++index) {
        if (!LightDashRings[index] || index == ignore) continue;
        const Vector3 offset = LightDashRings[index]->Position() - origin;
        if (!LiesAhead(offset, Forward(), distance, FollowCone)) continue;
        closest = index;
        // Narrows the reach to this ring: after one at 4 units, only a ring nearer than 4 can
        // replace it.
        distance = Length(offset);
    }
    return closest;
}

// True only if exactly one ring lies ahead. `index` is 0 when there is none, so check the result
// before using it.
bool PlayerBase::LastLightDashRing(Vector3 direction, int& index) const {
    index = 0;
    int count = 0;
    for (int candidate = 0; candidate < LightDashRings.Count(); ++candidate) {
        const auto& ring = LightDashRings[candidate];
        if (!ring || !LiesAhead(ring->Position() - Position(), direction, LastRingReach, FollowCone)) continue;
        index = candidate;
        ++count;
    }
    return count == 1;
}

// Without ground within one unit below, the point on the curve is kept.
Vector3 PlayerBase::LightDashGroundPos(Vector3 splinePos) {
    engine::RaycastHit ground;
    if (!Raycast(splinePos, Vector3::Down, ground, GroundReach)) return splinePos;
    return ground.Point + Vector3::Up * StandingHeight;
}

} // namespace game
