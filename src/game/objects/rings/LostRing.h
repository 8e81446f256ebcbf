#pragma once

#include "game/objects/rings/RingPickup.h"

namespace engine {
struct AudioClip;
class Renderer;
class RigidBody;
} // namespace engine

namespace game {

/// A ring that a hurt character drops. It bounces about, blinks, and vanishes unless it is picked up again.
class LostRing : public RingPickup {
public:
    Ref<RigidBody> _Rigidbody;
    Ref<engine::Renderer> Renderer;
    List<Asset<AudioClip>> ClipPool; ///< the scatter sound, then its short form

    void SetVelocity(Vector3 velocity);

    /// Plays the scatter sound, or with `cutSound` its short form, on the character's own source.
    void PlayRingSound(const PlayerBase& player, bool cutSound) const;

    void OnCreated() override;
    void PhysicsTick() override;
    void OnVolumeEnter(Collider& other) override;

    static void Register(ClassTable<LostRing>& table);

private:
    void Fall();
    void Blink();

    float Timer = 0;      ///< seconds since the ring was dropped
    float BlinkTimer = 0; ///< phase, 0 to 1
};

} // namespace game
