#pragma once

#include "engine/core/Enum.h"
#include "game/objects/Gimmick.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class RigidBody;
class SphereCollider;
} // namespace engine

namespace game {

class BezierCurve;

/// A great bird that carries a character along a curve. On an open path it flies in to the start and waits; a
/// character who jumps into its talons is carried along and let go at the end, and the bird climbs away. On a
/// closed path it circles for ever, and may be caught in flight. A or X lets go, unless `LockPlayer`.
class Eagle : public Gimmick {
public:
    ENGINE_NESTED_ENUM(State, Appear, Wait, Turn, Fly, FlyAway)

    Name TargetSpline;
    float Speed = 20;
    bool LockPlayer = false;
    Ref<game::StateMachine> StateMachine;
    Ref<RigidBody> _Rigidbody;
    Ref<SceneObject> AttachTransform; ///< the talons
    Ref<engine::Animator> Animator;
    Ref<AudioSource> Audio;
    Asset<AudioClip> WaitFlap, FlyFlap;
    Asset<Template> FeathersFX;
    Ref<SphereCollider> EagleSCollider; ///< the grab volume

    int EagleMode = 0; ///< 0 a closed loop, 1 an open path
    Ref<PlayerBase> Player;
    State EagleState = State::Appear;
    Ref<BezierCurve> Spline;
    Quaternion Rotation_;
    bool IsCarrying = false;
    float PathTime = 0;
    int Animation = 0; ///< 0 waiting, 1 flying, 2 carrying or turning
    Vector3 TargetPosition;
    float StartTime = 0;
    float RollDirection = 0;
    Vector3 Direction, LastDirection;
    Vector3 FlyAwayDir, FlyDirection;
    bool DetachedPlayer = false;
    bool PlayerJumpedOff = false;
    float GetBackTimer = 0;

    static bool Refuses(const PlayerBase& player);

    void StateAppear();
    void StateWait();
    void StateWaitStart();
    void StateTurn();
    void StateTurnStart();
    void StateFly();
    void StateFlyStart();
    void StateFlyAway();
    void StateFlyAwayStart();
    void StateFlyAwayEnd();

    void StateHoldStart();
    void StateHold();

    void OnHoldExit(PlayerBase& player, bool setJumpOff);
    void WingFlap();
    void EagleSPCollider();

    void OnStarted() override;
    void FrameTick() override;
    void PhysicsTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Eagle>& table);

private:
    void MoveTo(Vector3 position);
    void Go(game::StateMachine::PlayerState state);
};

} // namespace game
