/*
 * Ties the shared states of a character on foot to the physics step and the frame. Each physics
 * step snaps the body to the ground, applies steering and speed limits, and then runs the present
 * state; each frame snaps again and reads input or reports it blocked. What differs between
 * characters comes from Traits, Tuning and the virtual hooks. PlayerState, the state's label,
 * decides about snapping, crouching, leaning and whether the shared acceleration applies.
 */
#include "game/characters/Character.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/input/GameInput.h"

namespace game {
namespace {

// "Lotus" is here so that a rider whom a lotus catches loses the label of his last move, which would steer him.
const StateSet CommonStates{"Brake",      "Air",       "SlowFall", "Grinding", "Spring",
                            "WideSpring", "JumpPanel", "DashRing", "Balancer", "Lotus"};
// In these states the body is held to the ground point in each physics step and each frame;
// Traits.Snapped adds a character's own.
const StateSet CommonSnapped{"Ground", "Brake", "Death", "FallDeath", "DrownDeath", "Talk"};

constexpr float MostSway = 20;  ///< degrees
constexpr float GlideSway = 30; ///< degrees, whatever the speed

} // namespace

ENGINE_REGISTER(Character);

// The start and end methods are listed by name because a state's start is sent as a message, made
// of its method name and "Start".
void Character::Register(ClassTable<Character>& table) {
    table.Base<CharacterBase>();
    table.Field("BrakeSound", &Character::BrakeSound);
    table.ReadOnly("BrakeSpeed", &Character::BrakeSpeed);
    table.ReadOnly("BrakeDecelSpeed", &Character::BrakeDecelSpeed);
    table.Method("StateGroundEnd", &Character::StateGroundEnd);
    table.Method("StateBrakeStart", &Character::StateBrakeStart);
    table.Method("StateEdgeDangerStart", &Character::StateEdgeDangerStart);
    table.Method("StateJumpStart", &Character::StateJumpStart);
    table.Method("StateAirStart", &Character::StateAirStart);
    table.Field("GlideSources", &Character::GlideSources);
    table.Field("ClimbSource", &Character::ClimbSource);
    table.ReadOnly("GlideSpeed", &Character::GlideSpeed);
    table.ReadOnly("GlideYGrav", &Character::GlideYGrav);
    table.ReadOnly("LeftStickX", &Character::LeftStickX);
    table.ReadOnly("LeftStickY", &Character::LeftStickY);
    table.ReadOnly("FrontNormal", &Character::FrontNormal);
    table.Method("StateGlideStart", &Character::StateGlideStart);
    table.Method("StateGlideEnd", &Character::StateGlideEnd);
    table.Method("StateClimbStart", &Character::StateClimbStart);
    table.Method("StateClimbEnd", &Character::StateClimbEnd);
    table.Method("StateClimbUpStart", &Character::StateClimbUpStart);
}

void Character::OnCreated() {
    PlayerBase::OnCreated();
    MaxRayLenght = NormalRayLength;
    PlayerName = Traits.c_player_name;
    PlayerNameShort = Traits.c_player_name_short;
    // These are copies, so a later change to the tuning does not reach them.
    WalkSpeed = Tuning.c_walk_speed_max;
    TopSpeed = Tuning.c_run_speed_max;
    GrindSpeedOrg = Tuning.c_grind_speed_org;
    GrindAcc = Tuning.c_grind_acc;
    GrindSpeedMax = Tuning.c_grind_speed_max;
}

void Character::PhysicsTick() {
    PlayerBase::PhysicsTick();
    UpdateMesh();
    UpdateTarget();
    if (Traits.Glide) FrontNormal = FrontalHit.Normal;
    SnapToGround();
    StepPowers();
    // Only steering, acceleration and the speed limit stop with the stage. The powers and the
    // state go on.
    if (IsStageRunning()) ApplyControls();
    // The state comes last, so that it moves the body with the heading and speed settled above.
    RunState();
}

void Character::FrameTick() {
    PlayerBase::FrameTick();
    if (!Traits.Crouched.empty()) UpdateCollider(IsCrouched());
    SnapToGround();
    UpdatePowers();
    if (AcceptsInput()) ReadInput(Controls());
    else OnInputBlocked();
    if (Traits.Glide) UpdateGlideSound();
}

void Character::UpdateAnimations() {
    CharacterBase::UpdateAnimations();
    if (Traits.Glide) Animator->SetFloat("Climb Y", LeftStickY);
}

void Character::ApplyControls() {
    // The lock lasts for one step and is cleared as it is read, so a state that wants to keep it
    // must set it again each step. UpdateMesh has run by then and could still see it.
    if (std::exchange(LockControls, false)) return;
    Steer();
    // States in OwnSpeed manage their speed themselves, but are still steered and still get a
    // fresh limit.
    if (!Traits.OwnSpeed.Contains(PlayerState)) {
        AccelerationSystem(HasSpeedUp ? Tuning.c_speedup_acc : Tuning.c_run_acc, Tuning.c_brake_acc);
    }
    UpdateSpeedLimit();
}

void Character::UpdateSpeedLimit() {
    // Walking wins over a speed-up: with both on, a grounded character is held to
    // c_walk_speed_max. The speed-up limit is the same on the ground and in the air.
    if (WalkSwitch) MaximumSpeed = IsGrounded() ? Tuning.c_walk_speed_max : Tuning.c_jump_walk;
    else if (HasSpeedUp) MaximumSpeed = Tuning.c_speedup_speed_max;
    else MaximumSpeed = IsGrounded() ? Tuning.c_run_speed_max : Tuning.c_jump_run;
}

bool Character::IsSnappedToGround() const {
    return CommonSnapped.Contains(PlayerState) || Traits.Snapped.Contains(PlayerState);
}

void Character::SnapToGround() {
    if (IsSnappedToGround()) PositionToPoint();
}

void Character::SetMachineState(Name stateName) {
    // The other names go to the base class, which ignores those it does not know.
    if (stateName == "StateJump") Enter(JumpState());
    else CharacterBase::SetMachineState(stateName);
}

bool Character::HasState(Name stateName) const {
    // SetState drops a name that is in none of these three sets, so a new state's label must be
    // added to one of them.
    return CharacterBase::HasState(stateName) || CommonStates.Contains(stateName) || Traits.States.Contains(stateName);
}

bool Character::CanSway() const { return PlayerState == "Ground" || Traits.Swaying.Contains(PlayerState); }

float Character::SwayAngle() const {
    // The body stays upright at rest, while walking, with locked controls and in states that do
    // not sway.
    const bool isRunning = CanSway() && !LockControls && CurSpeed > 0 && !WalkSwitch;
    // A target directly to the right gives a dot product of 1 and a roll of -30 degrees; one 30
    // degrees off the heading gives 0.5 and -15. A glide leans only if CanSway accepts its label.
    if (PlayerState == "Glide") return isRunning ? -Dot(Normalized(TargetDirection), Right()) * GlideSway : 0;
    // Balancing leans even at rest or with locked controls.
    return isRunning || PlayerState == "Balancer" ? LeanToward(TargetDirection, MostSway) : 0;
}

} // namespace game
