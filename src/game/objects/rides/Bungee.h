#pragma once

#include "game/objects/Gimmick.h"
#include "game/objects/launchers/Flight.h"

namespace engine {
class Animator;
struct AudioClip;
class AudioSource;
} // namespace engine

namespace game {

/// A sling that works once. Its animation draws the hanging player back, and then flings them toward a target.
class Bungee : public Gimmick {
public:
    float Spd = 0;     ///< a fifth of the launch speed
    Vector3 TargetObj; ///< in the world; without one the sling throws forward and upward
    float MotSpd = 0;  ///< stage data may give it; nothing reads it
    Ref<engine::Animator> Animator;
    Ref<SceneObject> PlayerPoint;
    Asset<AudioClip> BungeeSound;
    List<Asset<AudioClip>> JumpSounds; ///< two, which sound together
    List<Asset<AudioClip>> WindSounds;
    Ref<AudioSource> Audio;

    // Animation events.
    void OnJumpFrame();
    void OnWindSound();

    void StateBungeeStart();
    void StateBungee();

    void PhysicsTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Bungee>& table);

private:
    ENGINE_NESTED_ENUM(Phase, Armed, Hanging, Flying, Spent)

    void Hang();
    void Fly();
    void ReleaseCamera() const;

    Phase BungeeState = Phase::Armed;
    Flight Arc;
    float StartTime = 0; ///< of the flight
};

} // namespace game
