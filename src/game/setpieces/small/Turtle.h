#pragma once

#include "game/objects/ObjectBase.h"
#include "game/player/attacks/HitInfo.h"

namespace engine {
struct AudioClip;
class AudioSource;
class RigidBody;
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

/// A sea turtle that surfaces and dives on timers, dives early under a player who stands on its shell, and flinches
/// when hit. One that waits for a fruit keeps still until the fruit falls to it.
class Turtle : public ObjectBase {
public:
    static constexpr float PhaseTime = 5;    ///< seconds that surfacing, diving and flinching each last
    static constexpr float SplashTime = 3;   ///< seconds of spray into a dive
    static constexpr float EmergeDelay = 1;  ///< seconds from surfacing to the wake
    static constexpr float EmergeBehind = 6; ///< units behind the turtle, where the wake appears
    static constexpr float EmergeAbove = 0.15f;

    float RedownTime = 0; ///< seconds up before it dives by itself
    float DamageTime = 0; ///< seconds that a player may stand on it
    bool WaitFruit = false;
    Ref<engine::Animator> Animator;
    Ref<engine::ParticleSystem> WaterFX;
    Asset<Template> EmergeFX;
    Ref<AudioSource> WaterAudio;
    Ref<AudioSource> Audio;
    List<Asset<AudioClip>> Clips; ///< surfacing, diving
    bool Resurface = false, Submerge = false, WaitToEmerge = false;
    bool StandingOnShell = false, Hurting = false, NoticedFruit = false, PlayFX = false;
    float StartTime = 0; ///< of the phase

    void OnEmerge();
    void OnSubmerge();
    void SpawnEmergeFX();
    void OnHit(const HitInfo& hit);

    void OnStarted() override;
    void FrameTick() override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    static void Register(ClassTable<Turtle>& table);
};

/// A fruit hung over the water. A hit drops it, which wakes its turtle.
class Fruit : public Component {
public:
    static constexpr float RemovalDelay = 2; ///< seconds after the hit

    Ref<Turtle> TurtleSettings; ///< optional
    Ref<SceneObject> FruitObj;
    Ref<SceneObject> HomingTarget;
    Ref<engine::RigidBody> Rigidbody;
    bool Triggered = false;

    void OnHit(const HitInfo& hit);
    static void Register(ClassTable<Fruit>& table);
};

} // namespace game
