/*
 * Runs the life cycle of the high-speed character, with his super form and the sounds and looks
 * that depend on it. PhysicsTick snaps him to the ground, strikes, steers and then runs the
 * current state; FrameTick reads the buttons, takes the ring toll and works out UseSpeedBarrier,
 * which the strikes of later physics steps use. IsSuper is carried in by SetStoredAttributes and
 * ended by Detransform, and it decides the strikes, the aura's sound, the animation and which
 * renderers show.
 */
#include "game/characters/fast/VarkoFast.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "game/characters/fast/VarkoFastEffects.h"
#include "game/core/audio/Sounds.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Varko_Fast_Lua;

namespace {

// HasState accepts these on top of the base class's states.
const List<Name> OwnStates{"Land",     "Air",       "LightDash", "Slide",      "BoundAttack",
                           "WallSlam", "AirSlam",   "Spring",    "WideSpring", "JumpPanel",
                           "DashRing", "ChainJump", "Hold",      "UpReel",     "Balancer"};
// PhysicsTick and FrameTick both pull him onto the ground point in these states, so a state that
// leaves the ground must stay out of the list.
const List<Name> SnappedStates{"Land",  "Ground",    "Slide",      "Hurt",     "WallSlam",
                               "Death", "FallDeath", "DrownDeath", "DashPanel"};

/// The entries of `PlayerRenderers`.
enum Look { NormalBody, SuperBody, PlainShoes, SuperCustomShoes, SuperGemShoes };

constexpr float MostSway = 10; ///< degrees

constexpr float BarrierSpeed = 85;
constexpr float BarrierRadius = 2;
constexpr float SuperBarrierRadius = 4;
constexpr float ChainJumpRadius = 3;
constexpr float BarrierMagnetRadius = 3;

// Volumes, and the rates per second at which they are reached.
constexpr float BreezeVolume = 0.3f;
constexpr float GaleVolume = 0.7f;
constexpr float WindFadeRate = 3;
// Halfway between the two speeds, so the breeze and the gale overlap from here up to
// c_run_speed_max; above that only the gale is left.
constexpr float GaleSpeed = (c_walk_speed_max + c_run_speed_max) / 2;

} // namespace

ENGINE_REGISTER(VarkoFast);

void VarkoFast::Register(ClassTable<VarkoFast>& table) {
    table.Base<CharacterBase>();
    table.Field("VarkoFastEffects", &VarkoFast::VarkoFastEffects);
    table.Field("TGSAnimator", &VarkoFast::TGSAnimator);
    table.Field("SlideSound", &VarkoFast::SlideSound);
    table.Field("SlamSound", &VarkoFast::SlamSound);
    table.Field("Jump123Source", &VarkoFast::Jump123Source);
    table.Field("WindSpeedSources", &VarkoFast::WindSpeedSources);
    table.Field("SuperAuraSource", &VarkoFast::SuperAuraSource);
    table.ReadOnly("UseSpeedBarrier", &VarkoFast::UseSpeedBarrier);
    table.ReadOnly("IsSuper", &VarkoFast::IsSuper);
    table.ReadOnly("SlideSpeed", &VarkoFast::SlideSpeed);
    table.ReadOnly("SlideReleasedKey", &VarkoFast::SlideReleasedKey);
    table.ReadOnly("LandTimer", &VarkoFast::LandTimer);
    table.ReadOnly("SlideEndTimer", &VarkoFast::SlideEndTimer);
    table.ReadOnly("HurtTime", &VarkoFast::HurtTime);
    table.ReadOnly("HurtStartSpeed", &VarkoFast::HurtStartSpeed);
    table.ReadOnly("SlamTime", &VarkoFast::SlamTime);
    table.Method("StateLandStart", &VarkoFast::StateLandStart);
    table.Method("StateJumpStart", &VarkoFast::StateJumpStart);
    table.Method("StateAirStart", &VarkoFast::StateAirStart);
    table.Method("StateLightDashStart", &VarkoFast::StateLightDashStart);
    table.Method("StateLightDashEnd", &VarkoFast::StateLightDashEnd);
    table.Method("StateSlideStart", &VarkoFast::StateSlideStart);
    table.Method("StateBoundAttackStart", &VarkoFast::StateBoundAttackStart);
    table.Method("StateWallSlamStart", &VarkoFast::StateWallSlamStart);
    table.Method("StateAirSlamStart", &VarkoFast::StateAirSlamStart);
}

void VarkoFast::OnCreated() {
    PlayerBase::OnCreated();
    PlayerManager->varko_fast = *this;
    MaxRayLenght = FastRayLength;
    PlayerName = c_player_name;
    PlayerNameShort = c_player_name_short;
    // The limits sit one step lower than the names suggest: the slow limit serves as his walk, and
    // the walk limit as his top speed.
    WalkSpeed = c_slow_speed_max;
    TopSpeed = c_walk_speed_max;
}

void VarkoFast::StartPlayer(bool talkStart) {
    if (Settings::Options().TGSVarko == 1 && TGSAnimator) Animator->SetGraph(TGSAnimator);
    CharacterBase::StartPlayer(talkStart);
}

void VarkoFast::SetStoredAttributes() {
    const auto game = GameManager::Instance();
    // The exchange uses the flag up, so the stored values are applied once; without it IsSuper is
    // left as it was. Should several General entries be stored, the last one counts.
    if (!std::exchange(game->StorePlayerAttribute, false)) return;
    for (const PlayerAttributesData& stored : game->StoredPlayerVars) {
        if (stored.VarName == CarriedVar::General) IsSuper = stored.VarBool;
    }
}

void VarkoFast::SetUIGauge() { HUD->CloseGauge(); }

bool VarkoFast::HasState(Name stateName) const {
    return CharacterBase::HasState(stateName) || OwnStates.Contains(stateName);
}

void VarkoFast::SetMachineState(Name stateName) {
    if (stateName == "StateLand") Enter(STATE(*this, StateLand));
    else CharacterBase::SetMachineState(stateName);
}

void VarkoFast::PhysicsTick() {
    // Calls PlayerBase directly, as FrameTick and OnCreated do, so work added to an override in
    // CharacterBase would not run here.
    PlayerBase::PhysicsTick();
    UpdateMesh();
    SnapToGround();
    StrikeAround();
    // The lock lasts for one step: a state that wants no steering must set it again each time it
    // runs. While the stage is not running the exchange is never reached, and the lock is kept.
    if (IsStageRunning() && !std::exchange(LockControls, false)) {
        ControlRotation();
        ControlSpeed();
    }
    RunState();
}

void VarkoFast::FrameTick() {
    PlayerBase::FrameTick();
    UpdateCollider(PlayerState == "Slide");
    SnapToGround();
    UseSpeedBarrier = PlayerState.IsAnyOf("Ground", "Jump", "Air", "LightDash") && CurSpeed >= BarrierSpeed;
    CanSink = !IsSuper;
    if (AcceptsInput()) {
        ReadInput(Controls());
        // Sits inside the input test, so the super form costs no rings while input is not
        // accepted.
        PayForSuperForm();
    }
    UpdateSounds();
}

void VarkoFast::SnapToGround() {
    if (SnappedStates.Contains(PlayerState)) PositionToPoint();
}

void VarkoFast::StrikeAround() {
    const Vector3 push = Forward() * CurSpeed;
    // The strikes are independent: a super chain jump makes its own and the aura's in one step.
    if (UseSpeedBarrier) AttackSphere(BodyCentre(), IsSuper ? SuperBarrierRadius : BarrierRadius, push, 1);
    if (PlayerState == "ChainJump") AttackSphere(BodyCentre(), ChainJumpRadius, push, 1);
    if (!IsSuper) return;
    JumpAttackSphere(BodyCentre(), SuperAura::Radius, Forward() * BodySpeed(), SuperAura::Damage);
    AttractSphere(UseSpeedBarrier ? BarrierMagnetRadius : SuperAura::MagnetRadius);
}

void VarkoFast::PayForSuperForm() {
    // With no rings left this calls Detransform every frame, which does nothing once IsSuper is
    // false. The Result state stops the toll, but not the loss of the form at zero rings.
    if (HUD->Rings <= 0) Detransform();
    else if (IsSuper && PlayerState != "Result") Upkeep.Charge();
}

void VarkoFast::Detransform() {
    // The exchange makes the effect play once per loss of the form, however often this is called.
    if (std::exchange(IsSuper, false)) VarkoFastEffects->CreateDetransformFX();
}

void VarkoFast::UpdateSounds() const {
    const bool hasBreeze = !LockControls && CurSpeed >= c_walk_speed_max && CurSpeed <= c_run_speed_max;
    const bool hasGale = !LockControls && CurSpeed >= GaleSpeed;
    // The template must list at least two wind sources, the breeze first and the gale second.
    FadeVolume(*WindSpeedSources[0], hasBreeze ? BreezeVolume : 0, WindFadeRate);
    FadeVolume(*WindSpeedSources[1], hasGale ? GaleVolume : 0, WindFadeRate);
    FadeVolume(*SuperAuraSource, IsSuper ? SuperAura::Volume : 0, SuperAura::FadeRate);
    UpdateFlightLoop(*Jump123Source);
}

void VarkoFast::UpdateAnimations() {
    PlayerBase::UpdateAnimations();
    Animator->SetFloat("Super Anim Float", IsSuper ? 1 : 0);
}

float VarkoFast::SwayAngle() const {
    const bool isRunning = PlayerState.IsAnyOf("Ground", "Slide") && !LockControls && CurSpeed > 0;
    // Balancer leans even at zero speed or with the controls locked; Ground and Slide do not.
    return isRunning || PlayerState == "Balancer" ? LeanToward(StickDirection(), MostSway) : 0;
}

bool VarkoFast::IsRendererDue(int index) const {
    // In the super form, 0 shows only the gem shoes, 1 only the custom ones, and another value
    // both. The normal body and plain shoes fall to the default and show only outside it.
    const int shoesType = Settings::Options().GemShoesType;
    switch (index) {
    case SuperBody: return IsSuper;
    case SuperCustomShoes: return IsSuper && shoesType != 0;
    case SuperGemShoes: return IsSuper && shoesType != 1;
    default: return !IsSuper;
    }
}

} // namespace game
