#include "engine/animation/Animator.h"
#include "game/characters/lead/VarkoEffects.h"
#include "game/characters/lead/VarkoNew.h"

namespace game {

using namespace XJVLua::Varko_New_Lua;

namespace {

constexpr int NoChain = 5; ///< the chain context of a hit without the white gem
constexpr int LeastSmashDamage = 2;
constexpr int ReboundCount = 3;

constexpr float DiveVolume = 0.35f;
constexpr float DiveForce = 20;
constexpr float BounceForce = 10;
constexpr float FirstBounceShare = 0.8f;
constexpr float BounceGain = 0.2f;
constexpr float BounceRiseTime = 0.5f; ///< seconds at a steady speed
constexpr float BounceSpeedLoss = 4;
constexpr float BounceLossFloor = 0.75f; ///< times the walking speed; anything slower loses nothing
constexpr float UncurlSpeed = 0.25f;     ///< the rise under which a bounce stops attacking

} // namespace

bool VarkoNew::OnJumpDash() {
    VarkoEffects->CreateJumpDashFX();
    Shout(DashVoice);
    return DashCharacter::OnJumpDash();
}

bool VarkoNew::StrikeFromAir(Vector3 force) {
    const int damage = UsingWhiteGem ? LeastSmashDamage + GemLevel() : Dash.c_homing_damage;
    const int context = UsingWhiteGem ? GemLevel() : NoChain;
    const bool hit =
        HomingAttackSphere(Position(), Dash.c_collision_homing, force, damage, "SetChainProperties", context);
    if (hit && UsingWhiteGem) VarkoEffects->CreateHomingSmashFX();
    return hit;
}

void VarkoNew::StateJumpStart() {
    DashCharacter::StateJumpStart();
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
    PlayerState = "BoundAttack";
    BoundLevel = 0;
    AirMotionVelocity = Velocity();
    StartDive();
}

void VarkoNew::StateBoundAttack() {
    PlayerState = "BoundAttack";
    PoseMesh();
    TurnUpright();
    CarryForward();
    if (BoundState == BoundPhase::Diving) Dive();
    else RideBounce();
    SetVelocity(AirMotionVelocity);
    DoWallNormal();
}

bool VarkoNew::CanAttackFromBound() const { return BoundState == BoundPhase::Bouncing || CanJumpdash; }

void VarkoNew::StartDive() {
    BoundState = BoundPhase::Diving;
    Audio->PlayOneShot(BoundStart, Audio->Volume * DiveVolume);
}

void VarkoNew::Dive() {
    PlayAnimation("Rolling", "On Roll");
    AirMotionVelocity.y = c_boundjump_jmp;
    const bool strikesGround = IsGrounded();
    if (strikesGround) Bounce();
    AttackSphere_Dir(Position(), c_boundattack_collision.radius * (strikesGround ? 2.0f : 1.0f), DiveForce,
                     c_boundattack_damage);
}

void VarkoNew::Bounce() {
    VarkoEffects->CreateBoundAttackFX();
    BoundState = BoundPhase::Bouncing;
    BoundTime = Now();
    BoundHeight = Lerp(FirstBounceShare * c_bound_jump_spd_0, c_bound_jump_spd_1, BoundLevel);
    BoundLevel = Min(BoundLevel + BounceGain, 1.0f);
    if (CurSpeed > BounceLossFloor * c_walk_speed_max) CurSpeed -= BounceSpeedLoss;
}

void VarkoNew::RideBounce() {
    const bool isRising = Since(BoundTime) <= BounceRiseTime;
    if (!isRising && AirMotionVelocity.y < UncurlSpeed) {
        PlayAnimation("Falling", "On Fall");
    } else {
        PlayAnimation("Rolling", "On Roll");
        AttackSphere_Dir(Position(), c_boundattack_collision.radius, BounceForce, c_boundattack_damage);
    }
    if (isRising) AirMotionVelocity.y = BoundHeight;
    else LandOnWalkableGround();
    ApplyGravity();
}

} // namespace game
