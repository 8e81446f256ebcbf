#pragma once

#include <cmath>
#include <limits>

namespace engine {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
constexpr float Abs(float value) { return value < 0 ? -value : value; }
constexpr int Abs(int value) { return value < 0 ? -value : value; }
constexpr float Square(float value) { return value * value; }

/// Zero counts as positive.
constexpr float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

/// A value that is not a number becomes `low`.
constexpr float Clamp(float value, float low, float high) { return value > low ? Min(value, high) : low; }
constexpr int Clamp(int value, int low, int high) { return value > low ? Min(value, high) : low; }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two ends, 0 to 1. Equal ends give 0.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Blends from `from` to `to`, easing in and out.
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

constexpr float MoveTowards(float current, float goal, float maxChange) {
    return Abs(goal - current) <= maxChange ? goal : current + Sign(goal - current) * maxChange;
}

/// A negative value gives 0.
inline float Sqrt(float value) { return std::sqrt(Max(value, 0.0f)); }

// Trigonometry in radians. The inverse functions clamp their argument, so they always give a number.
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float value) { return std::asin(Clamp(value, -1.0f, 1.0f)); }
inline float Acos(float value) { return std::acos(Clamp(value, -1.0f, 1.0f)); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }

/// Drops the fraction. Saturates at the ends of the range; not-a-number gives 0.
int TruncateToInt(float value);
inline int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

/// Halves round to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
inline int RoundToInt(float value) { return TruncateToInt(Round(value)); }

/// Wraps into 0..length. A length of zero or less gives 0.
float Repeat(float value, float length);

/// Runs from 0 up to `length` and back again as `value` grows.
float PingPong(float value, float length);

/// The shortest turn from one angle to another, -180 to 180 degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float goal, float maxDegrees);

bool Approximately(float a, float b);

/// A critically damped spring that reaches `goal` in about `smoothTime` seconds.
float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime);

/// Smooth two-dimensional noise, 0 to 1.
float PerlinNoise(float x, float y);

} // namespace engine
