/*
 * Runs the fall and the jump, and offers the stages of a jump to moves that vary it. TakeOff sets
 * AirMotionVelocity; each later step turns it along the heading, adds gravity and hands it to the
 * body through Fly. The landing test comes after the flight, and it can change the state.
 */
#include "game/characters/Character.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {
namespace {

// Units per second.
constexpr float JumpImpulse = 6;
constexpr float CarriedRise = 2.5f; ///< a take-off that is already rising faster keeps its velocity
constexpr float MaxRise = 12;
constexpr float ApexSpeed = 3; ///< the rise under which a leap turns into its falling pose

constexpr float JumpLiftTime = 0.7f; ///< seconds

} // namespace

void Character::ReturnToGroundOrAir() {
    Enter(IsOnWalkableGround() ? STATE(*this, StateGround) : STATE(*this, StateAir));
}

void Character::StateAirStart() {
    PlayerState = "Air";
    // The fall goes on from the body's present motion, whichever state it came from.
    AirMotionVelocity = Velocity();
}

void Character::StateAir() {
    PlayerState = "Air";
    PlayAnimation("Air Falling", "On Air Fall");
    CarryForward();
    ApplyGravity();
    Fly();
    LandOnWalkableGround();
}

void Character::StateJumpStart() {
    PlayerState = "Jump";
    TakeOff();
    ReachedApex = false;
    if (Traits.Jump == JumpStyle::Spin) JumpAnimation = Launching;
    else PlayAnimation("Jump Up", "On Jump");
}

void Character::StateJump() {
    PlayerState = "Jump";
    const bool spins = Traits.Jump == JumpStyle::Spin;
    Rise();
    if (spins) AnimateSpin(Tuning.c_jump_time_min);
    else AnimateLeap();
    HoldJump(JumpLiftTime, JumpLift());
    // A bounce starts the spin animation over, as at take-off.
    if (spins && BounceOffEnemy()) JumpAnimation = Launching;
    FinishJumpStep();
    // While still rising, the character may not take hold of a wall.
    if (Traits.Glide) CanClimb(AirMotionVelocity.y > 0);
}

void Character::AnimateLeap() {
    // The falling pose starts once per jump, when the rise drops below 3 or as soon as the button
    // is let go.
    if (ReachedApex || (AirMotionVelocity.y >= ApexSpeed && !ReleasedKey)) return;
    PlayAnimation("Jump Down", "On Jump");
    ReachedApex = true;
}

void Character::TakeOff() {
    if (Traits.HasJumpSound) PlaySound(JumpSound);
    if (Traits.HasJumpVoice) Shout(VoiceGroup::Jump);
    JumpTime = Now();
    ReleasedKey = false;
    // A body rising at 2 loses all its velocity, the horizontal part too, and leaves at 6. One
    // rising at 4 keeps its motion and leaves at 10. One rising at 8 leaves at 14, which Rise cuts
    // to 12 in the next jump step.
    const Vector3 carried = Velocity().y > CarriedRise ? Velocity() : Vector3::Zero;
    AirMotionVelocity = carried + Vector3::Up * JumpImpulse;
    SetVelocity(AirMotionVelocity);
}

void Character::Rise() {
    CarryForward();
    AirMotionVelocity.y = Min(AirMotionVelocity.y, MaxRise);
    ApplyGravity();
}

void Character::FinishJumpStep() {
    UpdateJumpProbe();
    Fly();
    LandOnWalkableGround();
}

} // namespace game
