#pragma once

#include "game/characters/CharacterBase.h"
#include "game/characters/CharacterTraits.h"
#include "game/characters/moves/ChargeSound.h"

namespace game {

/// A character on foot: it runs, brakes, jumps, falls, teeters and gets hurt. A subclass brings its traits, its
/// button map and its own states, and bends the shared ones through the hooks. Each group below names its file.
class Character : public CharacterBase {
public:
    Asset<AudioClip> BrakeSound; ///< set by the template

    // ---- Life cycle and state names: Character.cpp

    /// Takes "StateJump" too, which the high-speed form and the board rider ignore.
    void SetMachineState(Name stateName) override;
    void OnCreated() override;
    void PhysicsTick() override;
    void FrameTick() override;
    void UpdateAnimations() override;
    static void Register(ClassTable<Character>& table);

    // ---- On the ground: CharacterGround.cpp

    void StateGroundStart() override;
    void StateGround() override;
    void StateGroundEnd();
    virtual void StateBrakeStart();
    void StateBrake();
    void StateEdgeDangerStart();
    void StateEdgeDanger();

    /// Whether the character stands right at a drop.
    bool ShouldEdgeDanger();

    // ---- In the air: CharacterAir.cpp

    bool ReachedApex = false; ///< a leap has turned into its falling pose

    virtual void StateJumpStart();
    virtual void StateJump();
    void StateAirStart();
    void StateAir();

    // ---- Glide and climb, for those whose states name them: moves/GlideClimb.cpp

    ChargeSound GlideSources;  ///< the start, and the wind's loop
    Ref<AudioSource> ClimbSource;
    Vector3 FrontNormal;       ///< of the last frontal hit, copied each step
    float GlideSpeed = 0;
    float GlideYGrav = 0;      ///< the sink rate that the glide eases toward
    float GlideSpeedInc = 0;   ///< the glide's present cap
    float LeftStickX = 0, LeftStickY = 0; ///< climbing velocity across and up the wall
    float ClimbUpTime = 0;

    void StateGlideStart();
    void StateGlide();
    void StateGlideEnd();
    virtual void StateClimbStart();
    void StateClimb();
    virtual void StateClimbEnd();
    void StateClimbUpStart();
    void StateClimbUp();

    /// Takes hold of a wall met ahead, unless `cannotAttach`.
    void CanClimb(bool cannotAttach);

    // ---- Hurt and death: CharacterHurt.cpp

    int AttackLevel() const override;
    bool IsInvulnerable(int hurtType) const override;
    void OnDeathEnter(int deathType) override;
    void StateHurtStart() override;
    void StateHurt() override;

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

    /// Whether the body leans into turns in the present state.
    virtual bool CanSway() const;
    float SwayAngle() const override;

    // ---- Hooks of the glide and the climb

    /// As a glide begins.
    virtual void OnGlideBegun() {}

    /// Where a glide goes when A is let go.
    virtual void OnGlideReleased() { Enter(STATE(*this, StateAir)); }

    /// Whatever the character does on the wall besides climbing, each step. True holds it still.
    virtual bool StepOnWall() { return false; }

    // ---- For states and button maps

    static constexpr float NormalJumpLift = 24;

    /// Starts a glide on a press of A, no sooner than a moment after the last one began.
    void ReadGlideInput(const GameInput& input);

    /// For one whose first glide since the ground needs no spacing: called in every frame on the ground.
    void FreeFirstGlide() { CanGlide = true; }

    /// Jumps off the wall, turned away from it when the stick is pulled down.
    void ReadWallJumpInput(const GameInput& input);

    bool IsClimbUpReady() const;
    void UpdateGlideSound();

    bool HasState(Name stateName) const final;
    StateStep AirState() final { return STATE(*this, StateAir); }
    StateStep JumpState() final { return STATE(*this, StateJump); }

    /// Brakes, or falls off a steep slope, when the stick points against a fast run.
    void BrakeOnReversal();

    /// Falls when there is no ground, and teeters at its edge.
    void CheckFooting();
    void ReadEdgeDangerInput(const GameInput& input);

    /// Ends a move in the state that suits the footing, without a landing's effects.
    void ReturnToGroundOrAir();

    // The stages of a jump, for the moves that are variants of one.
    void TakeOff();
    void Rise();
    void FinishJumpStep();

private:
    void ApplyControls();
    void SnapToGround();

    void UpdateIdle();
    void StandAfterBrake();
    void AnimateLeap();

    bool BrakeStopped = false;
    float BrakeSpeed = 0;
    float BrakeDecelSpeed = 0;
    float BrakeTime = 0; ///< when the brake came to rest
    float HurtTime = 0;
    float EdgeDangerTime = 0;

    const GlideTuning& Glider() const;
    float GlideLockTime = -Infinity;
    bool CanGlide = true; ///< the first glide since the ground needs no spacing
    float ClimbUpWait = 0; ///< when the climb began
    float ClimbUpSpd = 0;
};

} // namespace game
