#pragma once

#include "game/core/flow/GameManager.h"

namespace game {

/// The super form's aura, which is the same for the lead character and his high-speed form.
namespace SuperAura {
inline constexpr float Radius = 0.8f;
inline constexpr int Damage = 5;
inline constexpr float MagnetRadius = 1;
inline constexpr float Volume = 0.75f;
inline constexpr float FadeRate = 5; ///< of its sound, per second
} // namespace SuperAura

/// The upkeep of the super form: a ring every second.
class RingToll {
public:
    /// Call it once a frame, while it is due.
    void Charge() {
        RingDrainTimer += DeltaTime();
        if (RingDrainTimer < SecondsPerRing) return;
        RingDrainTimer = 0;
        --Attempt().rings;
    }

private:
    static constexpr float SecondsPerRing = 1;

    float RingDrainTimer = 0;
};

} // namespace game
