#pragma once

#include "game/core/flow/GameManager.h"

namespace game {

/// The upkeep of the super form: a ring every second.
class RingToll {
public:
    /// Call it once a frame, while it is due.
    void Charge() {
        RingDrainTimer += DeltaTime();
        if (RingDrainTimer < SecondsPerRing) return;
        RingDrainTimer = 0;
        --GameManager::Instance()->_PlayerData.rings;
    }

private:
    static constexpr float SecondsPerRing = 1;

    float RingDrainTimer = 0;
};

} // namespace game
