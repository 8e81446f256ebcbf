/*
 * Runs the states of a character on its feet: moving, braking and teetering at an edge.
 * StateGround passes to the brake when the stick is thrown against a fast run, and the brake
 * returns to it, either straight on or after a turn about. While braking, CheckFooting looks each
 * step for lost ground or an edge ahead. Each state's Start method records the times and speeds
 * that its later steps count from.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Queries.h"
#include "game/characters/Character.h"
#include "game/core/input/GameInput.h"

namespace game {
namespace {

constexpr float IdleDelay = 7.5f;           ///< seconds of standing before a gesture
constexpr float ReversalDot = -0.75f;       ///< a stick further against the motion than this brakes
constexpr float ReversalSpeedFactor = 1.5f; ///< times the walking speed; anything slower simply turns
constexpr float BrakeEasing = 20;           ///< the deceleration lost at top speed, so that a fast stop skids
constexpr float TurnAroundTime = 0.5165f;   ///< seconds
constexpr float TeeterTime = 1.5f;          ///< seconds without control
constexpr float EdgeLookAhead = 0.3f;       ///< units

} // namespace

void Character::StateGroundStart() {
    PlayerState = "Ground";
    // StateGroundEnd and UpdateIdle both set this trigger; clearing it keeps a leftover from
    // acting on the new stay.
    Animator->ResetTrigger("Additive Idle");
    IdleAnimPlayed = false;
    MaxRayLenght = NormalRayLength;
    IdleTimer = Now();
}

void Character::StateGround() {
    PlayerState = "Ground";
    PlayAnimation("Movement (Blend Tree)", "On Ground");
    UpdateIdle();
    PoseMesh();
    AlignToGround();
    MoveAlongGround();
    BrakeOnReversal();
    // Above walking speed ShouldAlignOrFall is not asked, so of these two tests only lost ground
    // counts.
    if (!IsGrounded() || (CurSpeed <= Tuning.c_walk_speed_max && ShouldAlignOrFall(true))) {
        Enter(STATE(*this, StateAir));
    }
}

void Character::StateGroundEnd() { Animator->SetTrigger("Additive Idle"); }

void Character::UpdateIdle() {
    if (!IsIdle()) {
        Animator->SetTrigger("Additive Idle");
        IdleTimer = Now();
    } else if (Since(IdleTimer) > IdleDelay && !IdleAnimPlayed) {
        IdleTimer = Now();
        PlayIdleEvent(Traits.IdleCount);
    }
}

void Character::BrakeOnReversal() {
    // For a unit stick direction, -0.75 means more than about 139 degrees away from the motion.
    if (Dot(TargetDirection, Normalized(Velocity())) >= ReversalDot) return;
    if (CurSpeed <= ReversalSpeedFactor * Tuning.c_walk_speed_max) return;
    Enter(ShouldAlignOrFall(false) ? STATE(*this, StateBrake) : STATE(*this, StateAir));
}

void Character::StateBrakeStart() {
    PlayerState = "Brake";
    PlaySound(BrakeSound);
    const float topSpeed = Tuning.c_run_speed_max;
    BrakeSpeed = CurSpeed;
    // Divides by the run speed, which must therefore not be 0. With c_brake_acc at 40, half the
    // top speed gives 30, top speed 20, and 5 units per second beyond it 25. StateBrake applies
    // twice this value.
    BrakeDecelSpeed =
        Tuning.c_brake_acc - BrakeEasing * Min(CurSpeed, topSpeed) / topSpeed + Max(CurSpeed - topSpeed, 0.0f);
    BrakeStopped = false;
}

void Character::StateBrake() {
    PlayerState = "Brake";
    LockControls = true;
    AlignToGround();
    BrakeSpeed = Max(0.0f, BrakeSpeed - 2 * BrakeDecelSpeed * StepLength);
    CurSpeed = BrakeSpeed;
    MoveAlongGround();
    if (BrakeSpeed > 0 && !FrontalCollision) {
        PoseMesh();
        PlayAnimation("Brake", "On Brake");
    } else {
        StandAfterBrake();
    }
    CheckFooting();
}

void Character::StandAfterBrake() {
    // Runs once per brake, so BrakeTime marks the moment of stopping. Zeroing the speed makes a
    // stop against a wall final: StateBrake keeps coming here even when the collision is over.
    if (!BrakeStopped) {
        BrakeSpeed = 0;
        BrakeTime = Now();
        BrakeStopped = true;
    }
    // Only a stick held back goes on to the turn; released or forward, it ends the brake at once.
    if (Controls().LeftStick.Y >= 0) {
        Enter(STATE(*this, StateGround));
        return;
    }
    PlayAnimation("Brake Stop", "On Brake");
    if (Since(BrakeTime) <= TurnAroundTime) {
        PoseMesh();
        return;
    }
    TargetDirection = -Forward();
    SetRotation(LookRotation(TargetDirection));
    SnapMesh();
    Enter(STATE(*this, StateGround));
}

void Character::CheckFooting() {
    if (!IsGrounded()) Enter(STATE(*this, StateAir));
    else if (HasState("EdgeDanger") && ShouldEdgeDanger()) Enter(STATE(*this, StateEdgeDanger));
}

bool Character::ShouldEdgeDanger() {
    // Teetering needs firm footing, nothing solid within one unit ahead, and no ground below a
    // point 0.3 units ahead. The line check keeps a wall from passing for a drop.
    if (ShouldAlignOrFall(true) || !IsGrounded()) return false;
    const Vector3 centre = BodyCentre();
    if (Linecast(centre, centre + Forward(), Collision_Mask())) return false;
    return !Raycast(centre + Forward() * EdgeLookAhead, -Up(), NormalRayLength, Collision_Mask());
}

void Character::StateEdgeDangerStart() {
    PlayerState = "EdgeDanger";
    SetVelocity(Vector3::Zero);
    EdgeDangerTime = Now();
}

void Character::StateEdgeDanger() {
    PlayerState = "EdgeDanger";
    PlayAnimation("Edge Danger", "On Edge Danger");
    PoseMesh();
    CurSpeed = 0;
    // For the first 1.5 s the stick has no effect; after that a tilt returns to the ground state,
    // and ReadEdgeDangerInput accepts a jump after the same wait.
    if (Since(EdgeDangerTime) < TeeterTime) LockControls = true;
    else if (TargetDirection != Vector3::Zero) Enter(STATE(*this, StateGround));
    if (!IsGrounded() || ShouldAlignOrFall(true)) Enter(STATE(*this, StateAir));
}

void Character::ReadEdgeDangerInput(const GameInput& input) {
    if (PlayerState == "EdgeDanger" && input.AButton.Pressed && Since(EdgeDangerTime) >= TeeterTime) {
        Enter(STATE(*this, StateJump));
    }
}

} // namespace game
