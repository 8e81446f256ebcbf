#include "engine/math/Quaternion.h"

#include <array>
#include <bit>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
glm::quat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Quaternion FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Radians as degrees from 0 up to, and without, 360. Rounding noise just below zero reads as 0.
float FullTurnDegrees(float radians) {
    const float degrees = radians * RadiansToDegrees;
    return degrees < -1e-4f ? degrees + 360 : Max(degrees, 0.0f);
}

Quaternion EulerUncached(Vector3 degrees) {
    const Vector3 half = degrees * (DegreesToRadians / 2);

    // Most turns are about one axis, and the sines are the whole cost.
    const auto about = [](float angle) { return angle == 0 ? Vector2{0, 1} : Vector2{Sin(angle), Cos(angle)}; };
    const auto [sx, cx] = about(half.x);
    const auto [sy, cy] = about(half.y);
    const auto [sz, cz] = about(half.z);
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

/// The turns asked for lately. Spinning things of one kind ask for the same turn every frame, and the sines are
/// nearly the whole cost of one. Each thread keeps its own, as scenes may load in the background.
class RecentTurns {
public:
    Quaternion Find(Vector3 degrees) {
        const auto x = std::bit_cast<std::uint32_t>(degrees.x), y = std::bit_cast<std::uint32_t>(degrees.y),
                   z = std::bit_cast<std::uint32_t>(degrees.z);
        Entry& entry = Entries[((x ^ y * 3 ^ z * 5) * 0x9E3779B1u) >> (32 - SlotBits)];
        if (entry.X == x && entry.Y == y && entry.Z == z) [[likely]]
            return entry.Turn;
        return Remember(entry, degrees);
    }

private:
    struct Entry {
        std::uint32_t X = 0, Y = 0, Z = 0; ///< the bits of the angles; at first those of none, for the identity
        Quaternion Turn;
    };
    static constexpr int SlotBits = 4;

    [[gnu::noinline]] static Quaternion Remember(Entry& entry, Vector3 degrees) {
        entry = {std::bit_cast<std::uint32_t>(degrees.x), std::bit_cast<std::uint32_t>(degrees.y),
                 std::bit_cast<std::uint32_t>(degrees.z), EulerUncached(degrees)};
        return entry.Turn;
    }

    std::array<Entry, 1 << SlotBits> Entries;
};

} // namespace

Quaternion Euler(Vector3 degrees) {
    thread_local RecentTurns recent;
    return recent.Find(degrees);
}

bool Quaternion::operator==(Quaternion other) const { return Abs(Dot(*this, other)) > 1 - 1e-6f; }

Quaternion Normalized(Quaternion q) {
    const float length = std::sqrt(Dot(q, q));
    if (!(length > ShortestDirection) || !std::isfinite(length)) return Quaternion::Identity;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Vector3 EulerAngles(Quaternion q) {
    q = Normalized(q);
    const Vector3 right = q * Vector3::Right, up = q * Vector3::Up, forward = q * Vector3::Forward;
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = FullTurnDegrees(Atan2(-forward.y, level));

    // Looking straight up or down, roll and heading are the same turn: all of it goes to the heading.
    if (level < 1e-4f) return {pitch, FullTurnDegrees(Atan2(-right.z, right.x)), 0};
    return {pitch, FullTurnDegrees(Atan2(forward.x, forward.z)), FullTurnDegrees(Atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    if (axis == Vector3::Zero) return Quaternion::Identity;
    return FromGlm(glm::angleAxis(degrees * DegreesToRadians, ToGlm(axis)));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3::Zero) return Quaternion::Identity;
    const Vector3 right = Normalized(Cross(Normalized(up), forward));
    if (right == Vector3::Zero) return FromToRotation(Vector3::Forward, forward);
    return Normalized(FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward)))));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vector3::Zero || to == Vector3::Zero) return Quaternion::Identity;
    const Vector3 axis = Cross(from, to);
    if (Length(axis) > ShortestDirection) return AngleAxis(Angle(from, to), axis);
    return Dot(from, to) > 0 ? Quaternion::Identity : AngleAxis(180, AnyPerpendicular(from));
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = Inverse(Normalized(a)) * Normalized(b);
    return 2 * Atan2(Length(Vector3{turn.x, turn.y, turn.z}), Abs(turn.w)) * RadiansToDegrees;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    const float toWeight = Dot(from, to) < 0 ? -t : t;
    return Normalized(FromGlm(ToGlm(from) * (1 - t) + ToGlm(to) * toWeight));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return Normalized(FromGlm(glm::slerp(ToGlm(Normalized(from)), ToGlm(Normalized(to)), Clamp01(t))));
}

Quaternion RotateTowards(Quaternion current, Quaternion goal, float maxDegrees) {
    const float angle = Angle(current, goal);
    return angle <= maxDegrees || angle == 0 ? goal : Slerp(current, goal, maxDegrees / angle);
}

} // namespace engine
