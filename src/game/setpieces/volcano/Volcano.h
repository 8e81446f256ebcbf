#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class AudioSource;
class Light;
class ParticleSystem;
class Renderer;
class RigidBody;
} // namespace engine

namespace game {

/// A crater that erupts on a fixed cycle, glowing up in the last second before each eruption, and erupts early
/// under a player who stands on it.
class Crater : public ObjectBase {
public:
    static constexpr float HitRadius = 2.5f;
    static constexpr float HitPush = 5;
    static constexpr float FullGlow = 3;

    int AttackPower = 1;
    float WaitTime = 3; ///< seconds between eruptions
    float Time = 2;     ///< seconds an eruption lasts
    LayerMask AttackMask;
    Ref<engine::Renderer> Renderer;
    Ref<engine::Collider> Collider; ///< the hazard, on only while it erupts
    Ref<AudioSource> Audio;
    List<Ref<ParticleSystem>> FX;
    Ref<engine::Light> Light;
    bool Wait = true;
    bool Fire = false;
    float PingPongInt = 0;
    float Timer = 0; ///< seconds in the present phase

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeStay(engine::Collider& other) override;
    static void Register(ClassTable<Crater>& table);

private:
    void Erupt();
    void Glow(float target, float maxStep);
};

/// An area in which the volcano hurls meteors at the player for `VolcanoTime` seconds from their entry.
class VolcanicBomb : public ObjectBase {
public:
    static constexpr float MeteorSpeed = 30;

    Vector3 VolcanoObj;    ///< the crater mouth, in the world
    float CycleTime = 1;   ///< seconds between meteors
    float VolcanoTime = 0; ///< seconds it stays active after the player enters
    float BombHeight = 0;  ///< of the launch point above the mouth
    float BombRange = 0;   ///< radius of the launch area
    Asset<Template> MeteorPrefab;
    Ref<SceneObject> Player;
    bool PlayerInArea = false;
    float StartTime = 0;        ///< of the last launch, or the entry
    float VolcanoStartTime = 0; ///< of the entry

    Vector3 LaunchPoint() const { return VolcanoObj + Vector3{0, BombHeight, 0}; }

    void FrameTick() override;
    void OnVolumeEnter(engine::Collider& other) override;
    void OnVolumeExit(engine::Collider& other) override;
    static void Register(ClassTable<VolcanicBomb>& table);
};

/// A meteor, which explodes on touching anything but the scenery, or after 5 seconds, and knocks enemies and
/// breakables in its way on the player's behalf.
class BossBomb : public Component {
public:
    static constexpr float LifeSeconds = 5;
    static constexpr float HitPush = 25;

    Ref<RigidBody> RBody;
    Asset<Template> ExplosionFX;
    Ref<SceneObject> Player; ///< credited with its hits
    bool Destroyed = false;
    float StartTime = 0;

    void Explode();

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(engine::Collider& other) override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    static void Register(ClassTable<BossBomb>& table);

private:
    void Touch(SceneObject& other);
};

} // namespace game
