#pragma once

#include "engine/render/effects/TrailRenderer.h"
#include "game/Engine.h"

namespace game {

/// The ribbon behind a dashing character, which fades once the dash is over. In data, the trail's object.
struct DashTrail {
    static constexpr float FadeRate = 10; ///< per second

    Ref<TrailRenderer> Ribbon;
    float TrailAlpha = 0; ///< of the head

    /// Call it once a frame.
    void Update(bool isDashing, Color color) {
        TrailAlpha = isDashing ? 1 : Lerp(TrailAlpha, 0, DeltaTime() * FadeRate);
        Ribbon->SetColors(color.WithAlpha(TrailAlpha), color.WithAlpha(0));
    }
};

inline void Decode(const Data& data, DashTrail& trail) { engine::Decode(data, trail.Ribbon); }

} // namespace game
