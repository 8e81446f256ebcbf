/*
 * Helpers for conversion, wrapping, angles, damping and noise; the angle functions all build on
 * Repeat through DeltaAngle.
 */
#include "engine/math/Scalar.h"

#include <glm/gtc/noise.hpp>

namespace engine {

int TruncateToInt(float value) {
    // 2 to the 31st, the first float above the int range; its negative is exactly the lowest int.
    constexpr float limit = 2147483648.0f;
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<int>::max();
    return static_cast<int>(Max(value, -limit));
}

float Repeat(float value, float length) {
    // The floor makes negatives wrap upward: -1 in 360 gives 359. Rounding can still land on
    // `length` itself.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0.0f, length) : 0;
}

float PingPong(float value, float length) { return length > 0 ? length - Abs(Repeat(value, 2 * length) - length) : 0; }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20, the short way round.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float goal, float maxDegrees) {
    const float turn = DeltaAngle(current, goal);
    return Abs(turn) <= maxDegrees ? goal : current + Sign(turn) * maxDegrees;
}

bool Approximately(float a, float b) {
    return Abs(a - b) <= Max(1e-6f * Max(Abs(a), Abs(b)), std::numeric_limits<float>::min());
}

float SmoothDamp(float current, float goal, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / Max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - goal;
    // Uses the old velocity, so it must come before the update below.
    const float drift = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * drift) * decay;
    return goal + (offset + drift) * decay;
}

// Gradient noise is zero at whole coordinates, which therefore all give 0.5.
float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y))); }

} // namespace engine
