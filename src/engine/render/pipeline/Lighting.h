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

    /// Of the lights from `first` on, in the order of Points.
    bool AnyPointLightReaches(const Bounds& box, std::size_t first = 0) const;

    /// How many of the nearest point lights a surface counts when one reaches it. A scene may ask for up to eight: the
    /// others count only on a surface that one of them reaches, so that the rest pay for four.
    static constexpr std::size_t NearestPoints = 4;

    /// Whether a fifth point light counts.
    bool HasMorePoints() const { return Points[NearestPoints].Range > 0; }

    Directional Sun, Fill;
    std::array<Point, 8> Points; ///< the nearest first; the unused ones have no range
};

} // namespace engine
