#pragma once

#include "game/player/attacks/HitInfo.h"

namespace engine {
class AudioSource;
class RigidBody;
} // namespace engine

namespace game {

/// A loose snowball that keeps rolling, grows while it rolls on snow, and bursts when hit or when it meets another.
class BrokenSnowBall : public Component {
public:
    static constexpr float LargestSize = 3.25f; ///< of its x scale, beyond which it grows no more
    static constexpr float PieceScale = 0.565f; ///< of the burst pieces, per unit of the ball's x scale

    float Rate = 0; ///< of growth; 0 never grows
    Asset<Template> BrokenPrefab;
    Ref<AudioSource> Audio; ///< the rolling sound
    Ref<engine::RigidBody> RigidBody;
    bool Destroyed = false;

    void OnHit(const HitInfo& hit);

    void OnStarted() override;
    void FrameTick() override;
    void PhysicsTick() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    static void Register(ClassTable<BrokenSnowBall>& table);
};

} // namespace game
