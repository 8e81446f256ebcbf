#pragma once

#include "game/Engine.h"

namespace engine {
class BoneChain;
}

namespace game {

/// Gusts of wind on a chain of bones.
class BoneChainWind : public Component {
public:
    Vector2 Strength{-0.01f, 0.01f};

    void OnStarted() override;
    void PhysicsTick() override;
    static void Register(ClassTable<BoneChainWind>& table);

private:
    Ref<BoneChain> Bone;
    float TimeInterval = 0, WindYVel = 0, WindFactor = 0;
};

} // namespace game
