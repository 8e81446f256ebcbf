#pragma once

#include "game/objects/Gimmick.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class RigidBody;
struct ContactPoint;
} // namespace engine

namespace game {

/// A big ball that a character stands on and rolls about: the stick steers it, as the camera sees it, and it
/// bounces off walls. Two hits from hazards burst it, throwing the rider into the air; a second later it is back
/// where it was placed. A press of A jumps off, and the ball takes nobody for a moment after.
class Uxe_Balancer : public Gimmick {
public:
    float Power = 10;        ///< acceleration while steered
    float Deceleration = 10; ///< of the brakes
    Ref<AudioSource> Audio;
    List<Asset<AudioClip>> Clips; ///< mount, bump, damage
    Ref<SceneObject> PlayerPoint;
    Ref<engine::Animator> Animator;
    Ref<RigidBody> Rigidbody;
    Asset<Template> DamageFX, ExplodeFX;

    Vector3 StartPos;
    bool Exploded = false;
    bool CanGetDamaged = true;
    float StartTime = 0;
    float HitCooldownTime = 0;
    float JumpedOffTime = -1e9f; ///< of the last jump off
    float Speed = 0;
    float MaxSpeed = 0; ///< the last rider's top speed; none before the first ride
    int HP = 2;

    void StateBalancerStart();
    void StateBalancer();
    void OnBalancerExit(PlayerBase& player);
    void Explode();
    void Reappear();

    void OnStarted() override;
    void FrameTick() override;
    void PhysicsTick() override;
    void OnVolumeEnter(Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Uxe_Balancer>& table);

private:
    void Steer(PlayerBase& rider);
    void Bounce(std::span<const ContactPoint> points, bool damage);
    void PlaceRider(PlayerBase& rider) const;
    void PlayClip(int index);
};

} // namespace game
