/*
 * Limits, turns, blends and projects vectors, largely through a few shared helpers. Shortened and
 * Approached are templates behind the Vector2 and Vector3 versions, and Turned does the rotating
 * for Slerp and RotateTowards. A vector no longer than ShortestDirection has nothing to turn or
 * project onto, so such input takes a fallback path.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

float LargestPart(Vector2 v) { return std::max(std::abs(v.x), std::abs(v.y)); }
float LargestPart(Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

template <class V> V Shortened(V v, float maxLength) {
    const float length = Length(v);
    if (!std::isfinite(length)) {
        // The squares of finite parts may overflow; a vector of parts that are not finite has no direction.
        const float largest = LargestPart(v);
        // Dividing by the largest part first makes the squares small enough: (3e20, 4e20, 0)
        // becomes (0.75, 1, 0), then (0.6, 0.8, 0) times maxLength. A NaN that std::max lets slip
        // still ends as zero, because the comparison in Normalized fails on it.
        return std::isfinite(largest) ? Normalized(v / largest) * maxLength : V{};
    }
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

template <class V> V Approached(V current, V goal, float maxDistance) {
    const float distance = Distance(current, goal);
    // Returning the goal itself avoids rounding, and the zero test keeps a negative maxDistance
    // from dividing by zero.
    if (distance == 0 || distance <= maxDistance) return goal;
    return current + (goal - current) * (maxDistance / distance);
}

/// `from` turned toward `to` by an angle, as a unit vector.
Vector3 Turned(Vector3 from, Vector3 to, float degrees) {
    Vector3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel or opposite vectors have no cross product and so no plane to turn in; any
    // perpendicular axis will do.
    if (axis == Vector3::Zero) axis = AnyPerpendicular(from);
    return AngleAxis(degrees, axis) * Normalized(from);
}

bool HasDirection(Vector3 v) { return Length(v) > ShortestDirection; }

} // namespace

Vector2 Normalized(Vector2 v) { return Length(v) > ShortestDirection ? v / Length(v) : Vector2{}; }
Vector2 ClampLength(Vector2 v, float maxLength) { return Shortened(v, maxLength); }
Vector3 ClampLength(Vector3 v, float maxLength) { return Shortened(v, maxLength); }
Vector2 MoveTowards(Vector2 current, Vector2 goal, float maxDistance) { return Approached(current, goal, maxDistance); }
Vector3 MoveTowards(Vector3 current, Vector3 goal, float maxDistance) { return Approached(current, goal, maxDistance); }

Vector3 Project(Vector3 v, Vector3 axis) {
    return HasDirection(axis) ? axis * (Dot(v, axis) / SquaredLength(axis)) : Vector3::Zero;
}

float Angle(Vector3 from, Vector3 to) {
    if (!HasDirection(from) || !HasDirection(to)) return 0;
    // Both arguments carry the product of the two lengths, so neither vector needs normalizing,
    // and small angles keep precision that an arccosine would lose.
    return Atan2(Length(Cross(from, to)), Dot(from, to)) * RadiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    t = Clamp01(t);
    if (t == 1) return to;
    if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
    return Turned(from, to, Angle(from, to) * t) * Lerp(Length(from), Length(to), t);
}

Vector3 RotateTowards(Vector3 current, Vector3 goal, float maxRadians, float maxLengthChange) {
    if (!HasDirection(current) || !HasDirection(goal)) return MoveTowards(current, goal, maxLengthChange);
    const float length = MoveTowards(Length(current), Length(goal), maxLengthChange);
    const float maxDegrees = maxRadians * RadiansToDegrees;
    // Within reach the goal's own direction is used, so the turn can't overshoot.
    if (Angle(current, goal) <= maxDegrees) return goal * (length / Length(goal));
    return Turned(current, goal, maxDegrees) * length;
}

Vector3 AnyPerpendicular(Vector3 v) {
    const Vector3 direction = Normalized(v);
    if (direction == Vector3::Zero) return Vector3::Up;
    // Within about 26 degrees of vertical, too little of Up would survive the projection, so Right
    // takes its place.
    return Normalized(ProjectOnPlane(Abs(direction.y) < 0.9f ? Vector3::Up : Vector3::Right, direction));
}

void OrthoNormalize(Vector3& normal, Vector3& tangent) {
    // The normal is settled first because the tangent is flattened against it.
    normal = HasDirection(normal) ? Normalized(normal) : Vector3::Right;
    tangent = Normalized(ProjectOnPlane(tangent, normal));
    if (tangent == Vector3::Zero) tangent = AnyPerpendicular(normal);
}

Vector3 SmoothDamp(Vector3 current, Vector3 goal, Vector3& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, goal.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, goal.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, goal.z, velocity.z, smoothTime, deltaTime)};
}

} // namespace engine
