#pragma once

#include "engine/core/List.h"

namespace engine {

struct Keyframe {
    /// With this weight on both sides a segment is a plain Hermite curve.
    static constexpr float EvenWeight = 1.0f / 3;

    float Time = 0;
    float Value = 0;
    float InTangent = 0;          ///< value per unit of time
    float OutTangent = 0;         ///< value per unit of time
    float InWeight = EvenWeight;  ///< how far into the segment the tangent reaches, 0 to 1
    float OutWeight = EvenWeight; ///< how far into the segment the tangent reaches, 0 to 1
};

/// A value over time, through keyframes. Without keys it is 0.
struct FloatCurve {
    List<Keyframe> Keys; ///< in order of time
    bool Loop = false;   ///< repeats outside the keys, instead of holding the end values

    float Evaluate(float time) const;

    /// Gives a key one slope on both sides. `bias` runs from -1 (the incoming chord) to 1 (the outgoing one).
    void SmoothTangents(int index, float bias = 0);
};

} // namespace engine
