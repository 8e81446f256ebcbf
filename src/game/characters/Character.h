#pragma once

#include "game/characters/CharacterTraits.h"
#include "game/player/PlayerBase.h"

namespace engine {
class Renderer;
}

namespace game {

class GameInput;
class UpgradeModels;

/// A character on foot: it runs, brakes, jumps, falls, teeters and gets hurt. A subclass brings its traits, its
/// button map and its own states, and bends the shared ones through the hooks. Each group below names its file.
///
/// Changing state does not end the running step or button test: what follows still runs, and the last change stands.
class Character : public PlayerBase {
public:
    static constexpr float AirGravity = 25; ///< units per second squared

    // ---- Set by the template

    List<Ref<Renderer>> PlayerRenderers; ///< blink after a hit
    Ref<UpgradeModels> Upgrades;         ///< optional
    Ref<SceneObject> BodyTransform;      ///< the joint that leans into turns; animations must leave it alone
    Asset<AudioClip> JumpSound;
    Asset<AudioClip> BrakeSound;

    Name PlayerState = "Ground";
    Vector3 AirMotionVelocity; ///< built up by the airborne states, and written to the body each step

    // ---- Life cycle and state names: Character.cpp

    void StartPlayer(bool talkStart) override;
    Name GetState() const final { return PlayerState; }
    void SetState(Name stateName) final;
    void SetMachineState(Name stateName) override;

    void OnCreated() override;
    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<Character>& table);

    // ---- On the ground: CharacterGround.cpp

    virtual void StateGroundStart();
    virtual void StateGround();
    void StateGroundEnd();
    virtual void StateBrakeStart();
    void StateBrake();
    void StateEdgeDangerStart();
    void StateEdgeDanger();

    /// Whether the character stands right at a drop.
    bool ShouldEdgeDanger();

    // ---- In the air: CharacterAir.cpp

    /// The values of `JumpAnimation`.
    enum JumpPose { Launching, Spinning, Falling };

    bool ReleasedKey = false; ///< the jump button was let go since take-off
    bool ReachedApex = false; ///< a leap has turned into its falling pose

    virtual void StateJumpStart();
    virtual void StateJump();
    void StateJumpEnd();
    void StateAirStart();
    void StateAir();

    // ---- Hurt and death: CharacterDamage.cpp

    int AttackLevel() const override;
    bool IsInvulnerable(int hurtType) const override;
    void OnHurtEnter(int hurtType) override;
    void OnDeathEnter(int deathType) override;
    virtual void StateHurtStart();
    void StateHurt();

protected:
    /// `traits` must outlive the character.
    explicit Character(const CharacterTraits& traits) : Traits(traits), Tuning(traits.Tuning) {}

    const CharacterTraits& Traits;
    const CharacterTuning& Tuning;

    // ---- Hooks of the physics step, in the order in which they run

    virtual void UpdateTarget() {}
    virtual bool IsSnappedToGround() const;
    virtual void StepPowers() {}
    virtual void Steer() { RotatePlayer(Tuning.c_rotation_speed); }
    virtual void UpdateSpeedLimit();

    // ---- Hooks of the frame, in the order in which they run

    virtual bool IsCrouched() const { return Traits.Crouched.Contains(PlayerState); }
    virtual void UpdatePowers() {}
    virtual void ReadInput(const GameInput& input) = 0;

    /// In place of `ReadInput`: while paused, dead or talking, and during events and the results.
    virtual void OnInputBlocked() {}

    // ---- Hooks of the shared states

    /// Whether standing on the ground counts toward the next idle gesture.
    virtual bool IsIdle() const { return TargetDirection == Vector3::Zero; }

    /// Upward acceleration while the jump button is held.
    virtual float JumpLift() const { return NormalJumpLift; }

    /// Takes a hit in place of the rings, and says whether it did.
    virtual bool AbsorbHit() { return false; }

    /// After the character is marked dead, and before its death state starts.
    virtual void OnDying() {}

    /// The roll that the body eases toward, in degrees.
    virtual float SwayAngle() const;
    virtual bool CanSway() const;

    /// Hides every renderer, upgrades included.
    virtual bool IsBodyHidden() const { return false; }

    /// Whether this entry of `PlayerRenderers` belongs to the present look.
    virtual bool IsRendererDue(int /*index*/) const { return true; }

    // ---- For states and button maps

    static constexpr float NormalJumpLift = 24;

    static const GameInput& Controls();
    static float Since(float stamp) { return Now() - stamp; }
    void Enter(game::StateMachine::PlayerState state) { StateMachine->ChangeState(state); }
    bool HasState(Name stateName) const;

    /// One of the group's clips, or by chance none.
    void Shout(int voiceGroup) const;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    float BodySpeed() const { return Length(Velocity()); }

    /// The push of a body blow: the motion, and a little more.
    Vector3 RammingForce() const;

    /// Turns upright to the horizontal part of `direction`, and says whether it has one.
    bool Face(Vector3 direction);

    /// The roll of a lean of up to `degrees` toward a direction, reached at walking speed.
    float LeanToward(Vector3 direction, float degrees) const;

    /// Moves at `CurSpeed`, along `heading` as it lies on the ground.
    void MoveAlongGround(Vector3 heading);
    void MoveAlongGround() { MoveAlongGround(Forward()); }

    /// Brakes, or falls off a steep slope, when the stick points against a fast run.
    void BrakeOnReversal();

    /// Falls when there is no ground, and teeters at its edge.
    void CheckFooting();
    void ReadEdgeDangerInput(const GameInput& input);

    /// Points the horizontal part of `AirMotionVelocity` along the heading, unless the body is at rest.
    void CarryForward();
    void ApplyGravity() { AirMotionVelocity.y -= AirGravity * StepLength; }

    /// Flies upright at `AirMotionVelocity`, sliding down whatever slope is in the way.
    void Fly();
    void Land();
    void LandOnWalkableGround();

    /// Ends a move in the state that suits the footing, without a landing's effects.
    void ReturnToGroundOrAir();

    // The stages of a jump, for the moves that are variants of one.
    void TakeOff();
    void Rise();
    void HoldJump(float liftTime, float lift);
    bool BounceOffEnemy();
    void FinishJumpStep();

private:
    bool IsStageRunning() const;
    bool AcceptsInput() const;
    void ApplyControls();
    void SnapToGround();

    void UpdateIdle();
    void StandAfterBrake();
    void AnimateSpin();
    void AnimateLeap();
    void Flinch();
    void DropRings(int rings);

    // Sway, blink and capsule: CharacterBody.cpp
    void UpdateMesh();
    void UpdateSway();
    void UpdateRenderers();
    void UpdateCollider();

    bool BrakeStopped = false;
    float BrakeSpeed = 0;
    float BrakeDecelSpeed = 0;
    float BrakeTime = 0; ///< when the brake came to rest
    float JumpTime = 0;  ///< of the take-off, or of the last bounce
    float HurtTime = 0;
    float EdgeDangerTime = 0;
    float BodyDirDot = 0; ///< the body's roll, in degrees
    float BlinkTimer = 0; ///< phase, 0 to 1
};

} // namespace game
