#include "game/characters/fast/VarkoFast.h"
#include "game/core/flow/GameManager.h"

namespace game {

using namespace XJVLua::Varko_Fast_Lua;

namespace {

constexpr float SlamSpeed = 48.75f;                       ///< up to this, a wall merely stops him
constexpr float CostlySlamSpeed = 0.9f * c_run_speed_max; ///< from this on, it takes the rings or the life
constexpr float ResumeSpeed = 17;

// Seconds.
constexpr float StumbleLength = 1.5f;
constexpr float WallSlamLength = 0.75f;
constexpr float GroundRecoilTime = 0.8f;
constexpr float AirRecoilTime = 1;
constexpr float HeldBackLength = 0.2f;

/// Of his speed, the most that his body may make good and still count as held back.
constexpr float HeldBackShare = 0.2f;

float RecoilSpeed(float progress) { return Lerp(-c_slow_speed_max, 0, progress); }

} // namespace

int VarkoFast::AttackLevel() const {
    if (PlayerState == "Jump") return 0;
    return PlayerState.IsAnyOf("Slide", "BoundAttack") || UseSpeedBarrier ? 1 : -1;
}

bool VarkoFast::IsInvulnerable(int hurtType) const {
    return PlayerState == "ChainJump" || CharacterBase::IsInvulnerable(hurtType);
}

/// Unlike on foot, a shield is no help.
void VarkoFast::OnHurtEnter(int hurtType) {
    PlayerBase::OnHurtEnter(hurtType);
    if (IsImmune() || IsInvulnerable(hurtType)) return;
    if (Attempt().rings <= 0) return OnDeathEnter(DeathKind::Normal);
    StartImmunity();
    Flinch();
    DropRings(true);
}

void VarkoFast::StateHurtStart() {
    PlayerState = "Hurt";
    PlayAnimation("Hurt", "On Hurt");
    HurtTime = Now();
    HurtStartSpeed = CurSpeed;
    CryOut();
}

void VarkoFast::StateHurt() {
    PlayerState = "Hurt";
    const float elapsed = Since(HurtTime);

    // The longer the stumble has lasted, the more speed each step takes.
    HurtStartSpeed = MoveTowards(HurtStartSpeed, c_slow_speed_max, Clamp(elapsed, 0.0f, StumbleLength));
    CurSpeed = HurtStartSpeed;
    SetVelocity(Forward() * CurSpeed);
    PoseMesh();
    AlignToGround();
    TestWallOnGround();
    if (!IsDead && (elapsed > StumbleLength || !IsGrounded())) Enter(STATE(*this, StateGround));
}

void VarkoFast::TestWallOnGround() {
    if (FrontalCollision && IsOnWall) OnWallSlam(false);
    else TestWall(true);
}

void VarkoFast::TestWall(bool grounded) {
    // An overhang that the frontal ray passes beneath, such as the underside of a loop that rises over the ground,
    // holds his body back as a wall would; without this he would run on into it for ever.
    const bool isHeldBack = grounded && CurSpeed > 0 && Dot(Velocity(), Forward()) < CurSpeed * HeldBackShare;
    HeldBackTime = isHeldBack ? HeldBackTime + StepLength : 0;
    if (!FrontalCollision && HeldBackTime <= HeldBackLength) return;
    if (CurSpeed > SlamSpeed) OnWallSlam(grounded);
    else CurSpeed = 0;
}

void VarkoFast::OnWallSlam(bool grounded) {
    if (Attempt().rings > 0 || IsImmune()) Enter(grounded ? STATE(*this, StateWallSlam) : STATE(*this, StateAirSlam));
    if (CurSpeed < CostlySlamSpeed || IsImmune()) return;

    if (Attempt().rings <= 0) {
        OnDeathEnter(DeathKind::Normal);
    } else if (!IsSuper && !HasInvincibility) {
        StartImmunity();
        DropRings(true);
    }
}

void VarkoFast::StartSlam() {
    SlamTime = Now();
    PlaySound(SlamSound);
    CryOut();
}

void VarkoFast::StateWallSlamStart() {
    PlayerState = "WallSlam";
    PlayAnimation("Wall Slam", "On Wall Slam");
    StartSlam();
}

void VarkoFast::StateWallSlam() {
    PlayerState = "WallSlam";
    LockControls = true;
    CurSpeed = RecoilSpeed(Since(SlamTime) / GroundRecoilTime);
    SetVelocity(Forward() * CurSpeed);
    PoseMesh();
    AlignToGround();
    if (Since(SlamTime) > WallSlamLength || !IsGrounded()) {
        CurSpeed = ResumeSpeed;
        Land();
    }
}

void VarkoFast::StateAirSlamStart() {
    PlayerState = "AirSlam";
    PlayAnimation("Air Slam", "On Air Slam");
    StartSlam();
    AirMotionVelocity = Velocity();
}

void VarkoFast::StateAirSlam() {
    PlayerState = "AirSlam";
    LockControls = true;
    CurSpeed = RecoilSpeed(Since(SlamTime) / AirRecoilTime);
    CarryForward();
    ApplyGravity();
    Fly();
    if (IsOnWalkableGround()) {
        CurSpeed = 0;
        Land();
    } else if (Since(SlamTime) > AirRecoilTime) {
        // The recoil is spent, and what is left is a fall. Held in it, he could lie for good where no floor is, such
        // as against the inside of a loop; in the air state the stick steers him off.
        Enter(STATE(*this, StateAir));
    }
}

} // namespace game
