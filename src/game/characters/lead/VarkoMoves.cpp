/*
 * Adds this character's effects, sounds and counters to the shared moves of DashCharacter. The
 * bound attack carries BoundLevel across its bounces: the start clears it and OnBounce raises it.
 * UsingWhiteGem stays set through a jump dash or homing attack so that StrikeFromAir can read it,
 * and the End methods clear it.
 */
#include "engine/animation/Animator.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/characters/lead/effects/VarkoEffects.h"

namespace game {

using namespace XJVLua::Varko_New_Lua;

namespace {

constexpr int NoChain = 5; ///< the chain context of a hit without the white gem
constexpr int LeastSmashDamage = 2;
constexpr int ReboundCount = 3;

constexpr float FirstBounceShare = 0.8f;
constexpr float BounceGain = 0.2f;
constexpr float BounceSpeedLoss = 4;
constexpr float BounceLossFloor = 0.75f; ///< times the walking speed; anything slower loses nothing

} // namespace

bool VarkoNew::OnJumpDash() {
    VarkoEffects->CreateJumpDashFX();
    Shout(DashVoice);
    return DashCharacter::OnJumpDash();
}

bool VarkoNew::StrikeFromAir(Vector3 force) {
    // With the white gem, levels 0 to 2 deal 2 to 4 damage and the level is also passed on as the
    // chain context.
    const int damage = UsingWhiteGem ? LeastSmashDamage + GemLevel() : Dash.c_homing_damage;
    const int context = UsingWhiteGem ? GemLevel() : NoChain;
    const bool hit =
        HomingAttackSphere(Position(), Dash.c_collision_homing, force, damage, "SetChainProperties", context);
    if (hit && UsingWhiteGem) VarkoEffects->CreateHomingSmashFX();
    return hit;
}

void VarkoNew::StateJumpStart() {
    DashCharacter::StateJumpStart();
    // StartAirAction measures the wait between the purple gem's jumps from this moment.
    JumpBlock = Now();
}

void VarkoNew::StateJumpDashEnd() { UsingWhiteGem = false; }

void VarkoNew::StateHomingEnd() {
    DashCharacter::StateHomingEnd();
    UsingWhiteGem = false;
}

void VarkoNew::StateAfterHomingStart() {
    Animator->SetInteger("HomingAnimID", AfterHomingTrick);
    DashCharacter::StateAfterHomingStart();
}

// Advances after the rebound, so the next one finds its trick ready: 0, 1, 2, then 0 again.
void VarkoNew::StateAfterHomingEnd() { AfterHomingTrick = (AfterHomingTrick + 1) % ReboundCount; }

void VarkoNew::StateKickStart() {
    DashCharacter::StateKickStart();
    VarkoEffects->CreateKickAttacFX();
}

void VarkoNew::StateSlideStart() {
    DashCharacter::StateSlideStart();
    UsedSlide = true;
}

void VarkoNew::StartTrickJump(int type) {
    Animator->SetInteger("Jump Type", type);
    Enter(STATE(*this, StateTrickJump));
}

void VarkoNew::StateBoundAttackStart() {
    BoundLevel = 0;
    StartBoundAttack();
}

void VarkoNew::StateBoundAttack() { StepBoundAttack(Bound); }

bool VarkoNew::CanAttackFromBound() const { return BoundState == BoundPhase::Bouncing || CanJumpdash; }

void VarkoNew::OnBounce() {
    VarkoEffects->CreateBoundAttackFX();
    // Uses the level from before this bounce: the first gives 0.8 of c_bound_jump_spd_0, and steps
    // of 0.2 bring the sixth to c_bound_jump_spd_1. Raising the level first would skip the lowest
    // bounce.
    BoundHeight = Lerp(FirstBounceShare * c_bound_jump_spd_0, c_bound_jump_spd_1, BoundLevel);
    BoundLevel = Min(BoundLevel + BounceGain, 1.0f);
    if (CurSpeed > BounceLossFloor * c_walk_speed_max) CurSpeed -= BounceSpeedLoss;
}

} // namespace game
