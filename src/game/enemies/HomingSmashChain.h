#pragma once

#include "game/player/attacks/AttackBase.h"

namespace game {

/// Rides on a wreck that a homing smash has sent flying, and hits all that it passes.
class HomingSmashChain : public AttackBase {
public:
    float Radius = 0;
    Asset<Template> Nuke; ///< the effect of the large blast
    bool IsNuke = false;  ///< ends in the large blast

    /// Its wreck has burst.
    void Detonate();

    void PhysicsTick() override;
    static void Register(ClassTable<HomingSmashChain>& table);
};

} // namespace game
