/*
 * Every draw comes from Bits, which advances the one 64-bit state, so results depend on the seed
 * and on the order of calls. Changing how many draws a method takes shifts all that follow.
 */
#include "engine/math/Random.h"

#include <bit>

namespace engine {

RandomGenerator::RandomGenerator(std::uint64_t seed) {
    Bits();
    State += seed;
    Bits();
}

std::uint32_t RandomGenerator::Bits() {
    // The output is mixed from the state before the step; its top five bits choose the rotation, 0
    // to 31.
    const std::uint64_t old = State;
    State = old * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

// 24 bits fit a float exactly, and dividing by the largest of them lets 1 occur.
float RandomGenerator::Value() { return static_cast<float>(Bits() >> 8) / 0xFFFFFF; }

float RandomGenerator::Range(float low, float high) { return LerpUnclamped(low, high, Value()); }

int RandomGenerator::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, as the span between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    // Scales by the high half of the product: for 0 to 10, bits of 0x80000000 give 5.
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() * count >> 32));
}

// Braces, below, fix the order of the draws; that of a call's arguments differs between compilers.

Vector2 RandomGenerator::InsideUnitCircle() {
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Vector3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    // Slices of equal height on a sphere have equal area, so an even height spreads the points
    // evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = Sqrt(1 - Square(height));
    return {radius * Cos(angle), height, radius * Sin(angle)};
}

Quaternion RandomGenerator::Rotation() {
    const Vector3 forward = OnUnitSphere();
    return LookRotation(forward) * AngleAxis(Range(0.0f, 360.0f), Vector3::Forward);
}

} // namespace engine
