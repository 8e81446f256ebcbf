#pragma once

#include "engine/math/Quaternion.h"

#include <cstdint>

namespace engine {

/// A seeded generator (PCG) that gives the same numbers on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    std::uint32_t Bits();

    /// 0 to 1, both included.
    float Value();
    float Range(float low, float high);

    /// Excludes `high`. An empty range gives `low`.
    int Range(int low, int high);

    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t State = 0;
};

} // namespace engine
