#pragma once

#include "engine/math/Scalar.h"

namespace engine {

/// Vectors whose squared difference is under this are equal.
inline constexpr float VectorEqualityTolerance = 1e-10f;

/// A vector no longer than this has no direction.
inline constexpr float ShortestDirection = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(Vector2 other) const {
        return Square(x - other.x) + Square(y - other.y) < VectorEqualityTolerance;
    }
};

/// Left-handed: +x right, +y up, +z forward.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}

    static const Vector3 Zero, One, Right, Left, Up, Down, Forward, Back;

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vector3& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(Vector3 other) const {
        return Square(x - other.x) + Square(y - other.y) + Square(z - other.z) < VectorEqualityTolerance;
    }

    constexpr Vector3 WithX(float value) const { return {value, y, z}; }
    constexpr Vector3 WithY(float value) const { return {x, value, z}; }
    constexpr Vector3 WithZ(float value) const { return {x, y, value}; }
};

inline constexpr Vector3 Vector3::Zero{0, 0, 0};
inline constexpr Vector3 Vector3::One{1, 1, 1};
inline constexpr Vector3 Vector3::Right{1, 0, 0};
inline constexpr Vector3 Vector3::Left{-1, 0, 0};
inline constexpr Vector3 Vector3::Up{0, 1, 0};
inline constexpr Vector3 Vector3::Down{0, -1, 0};
inline constexpr Vector3 Vector3::Forward{0, 0, 1};
inline constexpr Vector3 Vector3::Back{0, 0, -1};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr bool operator==(const Vector4&) const = default;
};

constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }
constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr float SquaredLength(Vector2 v) { return Dot(v, v); }
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * Clamp01(t); }
inline float Length(Vector2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
Vector2 Normalized(Vector2 v);
Vector2 ClampLength(Vector2 v, float maxLength);
Vector2 MoveTowards(Vector2 current, Vector2 goal, float maxDistance);

constexpr Vector3 operator*(float factor, Vector3 v) { return v * factor; }
constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

/// Undoes `Scale`; an axis that was scaled by zero gives zero.
constexpr Vector3 Unscaled(Vector3 v, Vector3 scale) {
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0, scale.z != 0 ? v.z / scale.z : 0};
}

constexpr Vector3 Min(Vector3 a, Vector3 b) { return {Min(a.x, b.x), Min(a.y, b.y), Min(a.z, b.z)}; }
constexpr Vector3 Max(Vector3 a, Vector3 b) { return {Max(a.x, b.x), Max(a.y, b.y), Max(a.z, b.z)}; }
constexpr Vector3 Abs(Vector3 v) { return {Abs(v.x), Abs(v.y), Abs(v.z)}; }
constexpr float SquaredLength(Vector3 v) { return Dot(v, v); }
constexpr Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) { return from + (to - from) * t; }
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
constexpr Vector3 Reflect(Vector3 v, Vector3 unitNormal) { return v - unitNormal * (2 * Dot(v, unitNormal)); }
inline float Length(Vector3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
inline bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// Zero for a vector that has no direction.
inline Vector3 Normalized(Vector3 v) {
    const float length = Length(v);
    return length > ShortestDirection ? v / length : Vector3::Zero;
}

Vector3 ClampLength(Vector3 v, float maxLength);
Vector3 MoveTowards(Vector3 current, Vector3 goal, float maxDistance);

/// The part of `v` along `axis`; zero for a zero axis.
Vector3 Project(Vector3 v, Vector3 axis);

/// `v` without its part along `normal`; a zero normal changes nothing.
inline Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }

/// Degrees, 0 to 180; 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);

/// Degrees, positive when the turn about `axis` is positive.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

/// Turns the direction at an even rate and blends the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

/// Turns by at most `maxRadians` and changes the length by at most `maxLengthChange`.
Vector3 RotateTowards(Vector3 current, Vector3 goal, float maxRadians, float maxLengthChange);

/// Some unit vector at a right angle to `v`.
Vector3 AnyPerpendicular(Vector3 v);

/// Makes both vectors unit length, and `tangent` perpendicular to `normal`.
void OrthoNormalize(Vector3& normal, Vector3& tangent);

Vector3 SmoothDamp(Vector3 current, Vector3 goal, Vector3& velocity, float smoothTime, float deltaTime);

} // namespace engine
