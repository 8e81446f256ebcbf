#pragma once

#include "engine/math/Vector.h"

namespace engine {

/// A rotation. Angles are degrees; a positive turn about +y takes +z toward +x.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static const Quaternion Identity;

    /// `other` first, then this.
    constexpr Quaternion operator*(Quaternion other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y + y * other.w + z * other.x - x * other.z,
                w * other.z + z * other.w + x * other.y - y * other.x,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }
    constexpr Quaternion& operator*=(Quaternion other) { return *this = *this * other; }

    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twiceCross = Cross(axis, v) * 2;
        return v + twiceCross * w + Cross(axis, twiceCross);
    }

    /// True when both stand for nearly the same rotation.
    bool operator==(Quaternion other) const;
};

inline constexpr Quaternion Quaternion::Identity{};

constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
constexpr Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }

/// The identity for a quaternion that is zero or not a number.
Quaternion Normalized(Quaternion q);

/// Turns about z, then x, then y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }

/// Each angle in 0..360.
Vector3 EulerAngles(Quaternion q);

/// The identity for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);

/// The identity for a zero `forward`. A `forward` parallel to `up` takes the shortest turn from +z.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);

/// The shortest turn between two directions; the identity when either is zero.
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Degrees, 0 to 180.
float Angle(Quaternion a, Quaternion b);

Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// Lands exactly on `goal` once it is within reach.
Quaternion RotateTowards(Quaternion current, Quaternion goal, float maxDegrees);

/// A position and a rotation.
struct Pose {
    Vector3 Position;
    Quaternion Rotation;

    constexpr Vector3 operator*(Vector3 point) const { return Position + Rotation * point; }
    constexpr Pose operator*(const Pose& local) const { return {*this * local.Position, Rotation * local.Rotation}; }
};

} // namespace engine
