/*
 * Shows Umbrek's state as particles, trails and glow. FrameTick reads the player's state and boost
 * flags through PM->umbrek, which must be set by then, and switches the lasting effects to match,
 * so the moves never have to turn those off themselves. The Create methods are separate: each
 * spawns a burst on call and remembers nothing. What carries over between frames is the aura's
 * strength, the two charge flags, and the rim fade kept in the body renderers' own properties.
 */
#include "game/characters/rival/umbrek/UmbrekEffects.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/characters/rival/umbrek/Umbrek.h"
#include "game/core/options/Settings.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr float AuraGoal = 0.125f;
constexpr float AuraRise = 8, AuraFall = 2; ///< per second
constexpr float GlowRate = 10;              ///< per second
constexpr float PulseSpeed = 0.5f;
constexpr float KickGlowShift = -0.075f;    ///< along the world's x

} // namespace

ENGINE_REGISTER(UmbrekEffects);

void UmbrekEffects::Register(ClassTable<UmbrekEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("FootBones", &UmbrekEffects::FootBones);
    table.Field("HandBones", &UmbrekEffects::HandBones);
    table.Field("BlastAuraMat", &UmbrekEffects::BlastAuraMat);
    table.Field("TrailColor", &UmbrekEffects::TrailColor);
    table.Field("Trail", &UmbrekEffects::Trail);
    table.Field("SpinDashBallRenderer", &UmbrekEffects::SpinDashBallRenderer);
    table.Field("SpinDashBallFX", &UmbrekEffects::SpinDashBallFX);
    table.Field("JetFireFX", &UmbrekEffects::JetFireFX);
    table.Field("jumpDashParticles", &UmbrekEffects::jumpDashParticles);
    table.Field("kickAttackParticles", &UmbrekEffects::kickAttackParticles);
    table.Field("SpearChargeFX", &UmbrekEffects::SpearChargeFX);
    table.Field("LanceChargeFX", &UmbrekEffects::LanceChargeFX);
    table.Field("spinDashParticles", &UmbrekEffects::spinDashParticles);
    table.Field("spindashShootParticles", &UmbrekEffects::spindashShootParticles);
    table.Field("LightDashParticles", &UmbrekEffects::LightDashParticles);
    table.Field("ChaosBoostFX", &UmbrekEffects::ChaosBoostFX);
    table.Field("BoostGlows", &UmbrekEffects::BoostGlows);
    table.Field("TrailFX", &UmbrekEffects::TrailFX);
    table.Field("ShoeJetCombustFX", &UmbrekEffects::ShoeJetCombustFX);
    table.Field("jumpDashStartPrefab", &UmbrekEffects::jumpDashStartPrefab);
    table.Field("kickAttackGlowPrefab", &UmbrekEffects::kickAttackGlowPrefab);
    table.Field("ChaosAttackFX", &UmbrekEffects::ChaosAttackFX);
    table.Field("ChaosAttackLastFX", &UmbrekEffects::ChaosAttackLastFX);
    table.Field("ActivateBoostFX", &UmbrekEffects::ActivateBoostFX);
    table.Field("ChaosSnapFX", &UmbrekEffects::ChaosSnapFX);
    table.Field("BlastChargeFX", &UmbrekEffects::BlastChargeFX);
    table.Field("TornadoFX", &UmbrekEffects::TornadoFX);
    table.ReadOnly("AuraInt", &UmbrekEffects::AuraInt);
}

// Unlike OnBone, this passes no parent to the spawned effect. An effect left unset on the template
// is skipped, so the Create methods need no tests of their own.
void UmbrekEffects::AtBody(const Asset<Template>& effect) const {
    if (effect) Instantiate(effect, PM->Base->BodyCentre(), PM->Base->Rotation());
}

// The bone is passed as the parent as well as giving the pose. The shift is added in world axes
// and does not turn with the bone. A missing effect or bone spawns nothing.
void UmbrekEffects::OnBone(const Asset<Template>& effect, Ref<SceneObject> bone, Vector3 shift) const {
    if (effect && bone) Instantiate(effect, bone->Position() + shift, bone->Rotation(), bone);
}

void UmbrekEffects::CreateShoeJetCombustFX() const {
    for (const Ref<SceneObject>& foot : FootBones) OnBone(ShoeJetCombustFX, foot);
}

void UmbrekEffects::CreateJumpDashFX() const { AtBody(jumpDashStartPrefab); }
void UmbrekEffects::CreateChaosSnapFX() const { AtBody(ChaosSnapFX); }
void UmbrekEffects::CreateActivateBoostFX() const { AtBody(ActivateBoostFX); }
void UmbrekEffects::CreateBlastChargeFX() const { AtBody(BlastChargeFX); }

void UmbrekEffects::CreateKickAttacFX() const {
    OnBone(kickAttackGlowPrefab, FootBones.OrNone(1), Vector3::Right * KickGlowShift);
}

// The effect starts one standing height below the player's position, measured along the player's
// own up axis, so it stays at the feet on a slope too. An index outside the list, or an empty slot
// in it, spawns nothing.
void UmbrekEffects::CreateTornadoFX(int index) const {
    const PlayerBase& player = *PM->Base;
    if (TornadoFX.HasIndex(index) && TornadoFX[index]) {
        Instantiate(TornadoFX[index], player.Position() - player.Up() * PlayerBase::StandingHeight, player.Rotation());
    }
}

// The body burst appears for every index, even one with no case below. The limb then follows the
// blow: 1 trails both hands, 2 the second foot in the list, 3 the first foot, 4 the second hand.
// Blow 5 has no trail but a second burst at the body. The order of FootBones and HandBones on the
// template therefore matters.
void UmbrekEffects::CreateChaosAttackFX(int index) const {
    AtBody(ChaosAttackFX);
    switch (index) {
    case 1:
        for (const Ref<SceneObject>& hand : HandBones) OnBone(TrailFX, hand);
        break;
    case 2: OnBone(TrailFX, FootBones.OrNone(1)); break;
    case 3: OnBone(TrailFX, FootBones.OrNone(0)); break;
    case 4: OnBone(TrailFX, HandBones.OrNone(1)); break;
    case 5: AtBody(ChaosAttackLastFX); break;
    default: break;
    }
}

// AuraInt starts at zero, and the material is brought into line with it before the first frame is
// drawn.
void UmbrekEffects::OnStarted() {
    if (BlastAuraMat) BlastAuraMat->SetFloat("_Intensity", 0);
}

void UmbrekEffects::FrameTick() {
    EffectsBase::FrameTick();
    const Umbrek& umbrek = *PM->umbrek;
    const Name state = umbrek.GetState();
    const bool isRolling = umbrek.IsRollingSpinDash();
    const bool isCharging = umbrek.IsChargingSpinDash();
    const bool isPadRoll = state == "DashPanel" && DashPadRoll;
    const bool isDashing = state.IsAnyOf("JumpDash", "Homing");
    const bool snaps = umbrek.UseChaosSnap;

    // A jump counts only while its animation is the spinning one; dashes, homing and rolls show
    // the ball regardless.
    UpdateJumpBallFX((state == "Jump" && umbrek.JumpAnimation == PlayerBase::Spinning) || isDashing || isRolling ||
                     isPadRoll);
    // Only this setting swaps the two looks: the renderer shows during the charge and the effect
    // object at other times. Under another setting both are left as they are.
    if (Settings::Options().SpinEffect == 1 && SpinDashBallRenderer) {
        SpinDashBallRenderer->SetEnabled(isCharging);
        if (SpinDashBallFX) SpinDashBallFX->SetActive(!isCharging);
    }
    JetFireFX.Emit((state == "Ground" && umbrek.CurSpeed > 0) ||
                   state.IsAnyOf("Brake", "ChaosAttack", "ChaosSpear", "ChaosBoost", "ChaosBlast"));
    // While the boost turns the dash into a snap, both the dash particles and the ribbon stay off.
    // Rolls keep their ribbon, boosted or not.
    jumpDashParticles.Emit(isDashing && !snaps);
    if (Trail.Ribbon) Trail.Update((isDashing && !snaps) || isRolling || isPadRoll, TrailColor);
    kickAttackParticles.Emit(state == "Kick");
    UpdateCharges(state);

    // The aura comes up almost at once and fades more slowly: 0.125 at 8 per second takes about
    // 0.016 seconds, and back down at 2 per second about 0.06. MoveTowards stops at the goal, so a
    // long frame cannot overshoot.
    AuraInt = state == "ChaosBlast" ? MoveTowards(AuraInt, AuraGoal, AuraRise * DeltaTime())
                                    : MoveTowards(AuraInt, 0, AuraFall * DeltaTime());
    if (BlastAuraMat) BlastAuraMat->SetFloat("_Intensity", AuraInt);

    spinDashParticles.Emit(isCharging);
    spindashShootParticles.Emit(isRolling || isPadRoll);
    LightDashParticles.Emit(state == "LightDash");
    // These particles pause during a jump dash or homing attack, but the glow below lasts as long
    // as the boost.
    ChaosBoostFX.Emit(umbrek.EnableChaosBoost && !isDashing);
    for (const Ref<Renderer>& body : umbrek.PlayerRenderers) {
        if (body) UpdateGlow(*body, umbrek.EnableChaosBoost);
    }
}

// Play and Stop must be called once per change, not every frame, so each flag remembers whether
// its effect is running. Below level 2 the spear charges, boosted or not; the lance needs both the
// boost and level 2 or more. If the level goes from 1 to 2 in mid-charge, the spear effect stops
// and the lance effect starts in the same call. Throwing or leaving the state makes both
// conditions false and stops whichever was running.
void UmbrekEffects::UpdateCharges(Name state) {
    const Umbrek& umbrek = *PM->umbrek;
    const bool charges = state == "ChaosSpear" && umbrek.SpearState == 0;
    const bool spear = charges && umbrek.ChaosBoostLevel < 2;
    const bool lance = charges && umbrek.EnableChaosBoost && umbrek.ChaosBoostLevel > 1;
    if (spear && !std::exchange(SpearStartFX, true)) SpearChargeFX.Play();
    if (!spear && std::exchange(SpearStartFX, false)) SpearChargeFX.Stop();
    if (lance && !std::exchange(LanceStartFX, true)) LanceChargeFX.Play();
    if (!lance && std::exchange(LanceStartFX, false)) LanceChargeFX.Stop();
}

void UmbrekEffects::UpdateGlow(Renderer& renderer, bool isBoosted) const {
    PropertyBlock& block = renderer.Properties();
    block.SetColor("_ExtFresColor", BoostGlows[0]);
    block.SetColor("_ExtGlowColor", BoostGlows[1]);
    block.SetFloat("_ExtPulseSpd", PulseSpeed);
    block.SetFloat("_ExtFresPower", 1);
    // The fade starts from the value stored in this renderer's block, so the block must keep it
    // between frames. At 60 frames a second each step covers a sixth of the gap: from 0 to about
    // 0.17, then 0.31, and so on towards 1. The outline's strength below switches at once instead.
    block.SetFloat("_ExtFresThre", Lerp(block.GetFloat("_ExtFresThre"), isBoosted ? 1 : 0, GlowRate * DeltaTime()));
    block.SetColor("_OutlineColor", BoostGlows[0]);
    block.SetColor("_OutlinePulseColor", BoostGlows[1]);
    block.SetFloat("_OutlinePulseSpd", PulseSpeed);
    block.SetFloat("_OutlineInt", isBoosted ? 1 : 0);
}

} // namespace game
