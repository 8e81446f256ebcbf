/*
 * Holds the character's set-up and the rules by which gems and the super form alter speed, attacks
 * and looks. Most methods override a DashCharacter hook, handle the special case and leave the
 * rest to the base. The gem flags, IsSuper and GemSelector are read here but set mainly by the gem
 * and super form code. The ground state also runs a short alert stance that fades into the normal
 * idle.
 */
#include "game/characters/lead/VarkoNew.h"

#include "engine/animation/Animator.h"
#include "game/characters/lead/effects/VarkoEffects.h"
#include "game/core/options/Settings.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Varko_New_Lua;

namespace {

const CharacterTraits VarkoTraits{
    .c_player_name = "varko",
    .c_player_name_short = "vk",
    .Tuning = Movement,
    .States = {"JumpDash",     "LightDash",   "Homing",    "AfterHoming", "Kick",        "Slide",     "TrickJump",
               "GetUpA",       "BoundAttack", "SpinDash",  "EdgeDanger",  "WaterSlide",  "Tornado",   "GunDrive",
               "GunDriveMove", "HomingSmash", "Transform", "LightAttack", "RainbowRing", "ChainJump", "Orca",
               "Pole",         "Float",       "Rope",      "Hold",        "UpReel"},
    .Snapped = {"Kick", "Slide", "GetUpA", "SpinDash", "Hurt", "EdgeDanger", "Tornado", "GunDrive", "LightAttack",
                "DashPanel"},
    .OwnSpeed = {"Kick", "Slide", "SpinDash"},
    .Crouched = {"Kick", "Slide", "SpinDash"},
    .Swaying = {"Slide"},
    .WeakAttacks = {"Jump", "JumpDash", "AfterHoming"},
    .StrongAttacks = {"Homing", "Kick", "Slide", "BoundAttack"},
    .Invulnerable = {"GunDrive", "Transform"},
    .Deathless = {"WaterSlide"},
    .IdleCount = 3,
};

/// The entries of `PlayerRenderers`.
enum Look { NormalBody, SuperBody, PlainShoes, GemShoes, SuperCustomShoes, SuperGemShoes };

constexpr float KickTurnRate = 2;
constexpr float SuperSpeedFactor = 1.25f;
constexpr float SuperJumpLift = 32; ///< units per second squared
constexpr float AlertTime = 1.5f;   ///< seconds for which the stance after a move is held
constexpr float AlertFadeRate = 5;  ///< per second
constexpr float MachHitRadius = 1;
constexpr ByLevel ShieldMagnetScale{1, 2, 3};

} // namespace

VarkoNew::VarkoNew() : DashCharacter(VarkoTraits, Moves) {}

void VarkoNew::OnCreated() {
    DashCharacter::OnCreated();
    PlayerManager->varko = *this;
}

void VarkoNew::StartPlayer(bool talkStart) {
    // Needs both the option and the asset, and swaps the graph before the base class starts the
    // player.
    if (Settings::Options().TGSVarko == 1 && TGSAnimator) Animator->SetGraph(TGSAnimator);
    DashCharacter::StartPlayer(talkStart);
}

void VarkoNew::SetUIGauge() { HUD->OpenGauge(GaugeModule, c_gauge_max, c_gauge_heal, c_gauge_heal_delay); }

// The gem is marked only once thrown; while it is in the hand the result is an empty reference.
Ref<SceneObject> VarkoNew::MarkedObject() const { return ThrewGem ? SkyGemObject : Ref<SceneObject>(); }

void VarkoNew::SetMachineState(Name stateName) {
    // This name is answered by RollOn instead of being passed on as a state.
    if (stateName == "StateSpinDashUncurl") RollOn();
    else DashCharacter::SetMachineState(stateName);
}

void VarkoNew::FrameTick() {
    DashCharacter::FrameTick();
    // Locked controls end the blue and purple powers on every frame, after the base tick; the
    // other gem flags are left as they are.
    if (LockControls) UsingBlueGem = UsingPurpleGem = false;
}

void VarkoNew::StepPowers() {
    const Vector3 push = Forward() * BodySpeed();
    if (IsMachAttacking()) AttackSphere(BodyCentre(), MachHitRadius, push, 1);
    if (UsingYellowGem) AttractSphere(c_thunderguard_collision.radius * AtLevel(ShieldMagnetScale));
    // The homing and light attacks are excluded, so during them the aura neither strikes nor
    // attracts.
    if (IsSuper && !PlayerState.IsAnyOf("Homing", "LightAttack")) {
        JumpAttackSphere(BodyCentre(), SuperAura::Radius, push, SuperAura::Damage);
        AttractSphere(SuperAura::MagnetRadius);
    }
}

void VarkoNew::Steer() { RotatePlayer(Tuning.c_rotation_speed, PlayerState == "Kick", KickTurnRate); }

void VarkoNew::UpdateSpeedLimit() {
    // The burst comes first and so outranks the super form. It also overwrites CurSpeed, which
    // holds the speed at that value for as long as the flag is set.
    if (UsingBlueGem) {
        MaximumSpeed = CurSpeed = c_run_speed_max + c_custom_action_machspeed_acc;
    } else if (IsEmpowered() && !WalkSwitch) {
        MaximumSpeed = SuperSpeedFactor * (IsGrounded() ? Tuning.c_run_speed_max : Tuning.c_jump_run);
    } else {
        DashCharacter::UpdateSpeedLimit();
    }
}

float VarkoNew::JumpLift() const { return IsEmpowered() ? SuperJumpLift : NormalJumpLift; }

float VarkoNew::NextWaterSlideSpeed(float speed) const {
    return IsSuper ? MoveTowards(speed, TopSpeed, WaterDrag * StepLength) : DashCharacter::NextWaterSlideSpeed(speed);
}

int VarkoNew::AttackLevel() const {
    const int ofState = PlayerState == "GunDriveMove" && GunDriveAttack ? 1 : DashCharacter::AttackLevel();
    // The burst only lifts a state that has no attack of its own: -1 becomes 1, while 0 or more is
    // kept.
    return ofState < 0 && IsMachAttacking() ? 1 : ofState;
}

bool VarkoNew::IsCrouched() const { return UsingPurpleGem || DashCharacter::IsCrouched(); }

bool VarkoNew::IsIdle() const { return DashCharacter::IsIdle() && !IsSuper && !UsingBlueGem; }

bool VarkoNew::IsFlightLoopAudible() const {
    return (PlayerState == "GunDriveMove" && !LockControls) || DashCharacter::IsFlightLoopAudible();
}

// Indices follow the order of Look, so the renderer list and the enum must change together. With a
// gem and option 0, the gem shoes of the current form show; with option 1, the plain pair, or the
// custom pair when super. Without a gem the plain shoes show in either form. Indices beyond the
// enum are always due.
bool VarkoNew::IsRendererDue(int index) const {
    const int shoesType = Settings::Options().GemShoesType;
    const bool hasGem = GemSelector != 0;
    switch (index) {
    case NormalBody: return !IsSuper;
    case SuperBody: return IsSuper;
    case PlainShoes: return !hasGem || (shoesType == 1 && !IsSuper);
    case GemShoes: return hasGem && shoesType != 1 && !IsSuper;
    case SuperCustomShoes: return hasGem && shoesType != 0 && IsSuper;
    case SuperGemShoes: return hasGem && shoesType != 1 && IsSuper;
    default: return true;
    }
}

void VarkoNew::UpdateAnimations() {
    DashCharacter::UpdateAnimations();
    Animator->SetFloat("Idle Action Switch", ActionIdleSwitch);
    Animator->SetFloat("Super Anim Float", IsSuper ? 1 : 0);
}

void VarkoNew::StateGroundStart() {
    DashCharacter::StateGroundStart();
    // The alert stance is taken only when the ground state begins at a standstill; otherwise its
    // weight starts at 0.
    ActionIdleSwitch = CurSpeed == 0 ? 1 : 0;
    ActionIdleTimer = Now();
}

void VarkoNew::StateGround() {
    // An infinitely old start makes the test below pass at once, so moving drops the stance
    // without waiting 1.5 seconds. The fade then takes 0.2 seconds, from 1 to 0 at 5 per second.
    if (!IsIdle()) ActionIdleTimer = -Infinity;
    if (Since(ActionIdleTimer) > AlertTime) {
        ActionIdleSwitch = MoveTowards(ActionIdleSwitch, 0, AlertFadeRate * StepLength);
    }
    DashCharacter::StateGround();
}

} // namespace game
