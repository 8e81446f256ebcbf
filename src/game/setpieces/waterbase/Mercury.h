#pragma once

#include "game/objects/ObjectBase.h"
#include "game/player/attacks/HitInfo.h"

namespace engine {
class Animator;
class AudioSource;
class Light;
class Renderer;
class RigidBody;
} // namespace engine

namespace game {

/// A blob of mercury. It bobs on the spot, bounces off walls, can be knocked about, and bursts on the hit that
/// takes its health from 1 to 0 (one placed with none never bursts). Fired from a launcher, it flies until hit
/// and can be homed onto.
class Uxe_Mercury_Small : public ObjectBase {
public:
    int HP = 1;
    float Friction = 1;
    float Air_Friction = 1;
    Ref<RigidBody> Rigidbody;
    Ref<engine::Animator> Animator;
    Ref<SceneObject> HomingTarget;
    Ref<AudioSource> Audio;
    Asset<Template> ExplodeFX;

    bool Launch = false;
    float HoverForce = 0;
    float HoverSpeed = 0;
    bool Appear = false;
    float StartTime = 0;

    void OnLaunch(Vector3 velocity);
    void OnAppear(float speed);
    void OnHit(const HitInfo& hit);

    void OnStarted() override;
    void PhysicsTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Uxe_Mercury_Small>& table);

private:
    void Settle();
};

/// Fires a blob at its target at a steady rhythm, glowing in its charge colour in the second before each shot.
/// Placed without a target it is a receiver, and swallows the launched blobs that reach it.
class Uxe_Launcher : public Component {
public:
    int Num = 1;
    int HP = 1;
    float Friction = 1, Air_Friction = 1;
    float Speed = 10;
    float Time = 1; ///< one shot every five times this
    Vector3 Target;
    Ref<SceneObject> SpawnPoint;
    Ref<engine::Animator> Animator;
    Ref<engine::Renderer> Renderer;
    Color NormalColor, ChargeColor;
    List<Ref<Light>> PointLight;
    Asset<Template> MercuryBall;
    Asset<Template> ShootFX, AbsorbFX;

    List<Ref<Uxe_Mercury_Small>> Balls;
    float StartTime = 0;

    bool IsReceiver() const { return Target == Vector3::Zero; }

    void OnStarted() override;
    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Uxe_Launcher>& table);
};

/// Keeps a number of blobs popping up out of a box above it, one each share of its fill time.
class Uxe_Pond : public Component {
public:
    float Length = 1, Width = 1, Height = 1;
    int Num = 1;
    int HP = 1;
    float Friction = 1, Air_Friction = 1;
    float Vel = 5; ///< speed of the pop
    float Time = 1; ///< to fill the pond
    Asset<Template> MercuryBall;

    List<Ref<Uxe_Mercury_Small>> Balls;
    float StartTime = 0;
    float SpawnTime = 0;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<Uxe_Pond>& table);
};

} // namespace game
