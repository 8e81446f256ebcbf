#pragma once

#include "engine/render/pipeline/View.h"

namespace engine {

/// The lights that count in one view.
struct Lighting {
    struct Directional {
        Vector3 Toward = Vector3::Up; ///< from a surface to the light
        Color Shine = Color::Black;
        bool CastsShadows = false;
        float ShadowStrength = 1;
        float ShadowBias = 0.05f;
    };
    struct Point {
        Vector3 Position;
        float Range = 0;
        Color Shine = Color::Black;
        float Distance = Infinity; ///< from the eye
    };

    explicit Lighting(const View& view);

    bool AnyPointLightReaches(const Bounds& box) const;

    /// Whether a fifth point light counts: a scene may ask for up to eight.
    bool HasMorePoints() const { return Points[4].Range > 0; }

    Directional Sun, Fill;
    std::array<Point, 8> Points; ///< the nearest first; the unused ones have no range
};

} // namespace engine
