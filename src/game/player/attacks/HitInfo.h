#pragma once

#include "game/Engine.h"

namespace game {

/// The argument of "OnHit" and its kin: `target.Send("OnHit", HitInfo{Object(), force, 1})`.
struct HitInfo {
    /// Enough to kill or break anything.
    static constexpr int FatalDamage = 10;

    Ref<SceneObject> player; ///< the hitter, or the owner of the projectile that hit
    Vector3 force;           ///< the push to give the target, in units per second; for a blast, its centre
    int damage = 0;
};

} // namespace game
