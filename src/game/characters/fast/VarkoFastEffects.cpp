/*
 * Turns the state, speed and ground of the high-speed character into particles, trail, glow and
 * aura. Each frame, after the base effects have ticked, separate steps read the character afresh
 * and handle the moves, the ground dust, the glow and the aura in turn. Nothing here writes back
 * to the character, so gameplay doesn't depend on these steps. The burst of a bound attack stands
 * apart from the frame: the character asks for it at the moment of the bounce.
 */
#include "game/characters/fast/VarkoFastEffects.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/characters/fast/VarkoFast.h"
#include "game/core/options/Settings.h"
#include "game/effects/glow/Glow.h"
#include "game/player/PlayerManager.h"
#include "game/player/cosmetics/UpgradeModels.h"
#include "game/player/effects/PlayerEvents.h"

namespace game {
namespace {

// The speeds from which each shows.
constexpr float DustSpeed = 0.5f * XJVLua::Varko_Fast_Lua::c_slow_speed_max;
// Asked of a slide only; in other states that may leave a wake, any speed above zero is enough.
constexpr float SlideWakeSpeed = 17.5f;
constexpr float LightSpeed = 74;

} // namespace

ENGINE_REGISTER(VarkoFastEffects);

void VarkoFastEffects::Register(ClassTable<VarkoFastEffects>& table) {
    table.Base<SuperFormEffects>();
    table.Field("TrailColor", &VarkoFastEffects::TrailColor);
    table.Field("SuperTrailColor", &VarkoFastEffects::SuperTrailColor);
    table.Field("FastDirtFX", &VarkoFastEffects::FastDirtFX);
    table.Field("FastSandFX", &VarkoFastEffects::FastSandFX);
    table.Field("FastWaterFX", &VarkoFastEffects::FastWaterFX);
    table.Field("WaterRunFX", &VarkoFastEffects::WaterRunFX);
    table.Field("SpeedBarrierFX", &VarkoFastEffects::SpeedBarrierFX);
    table.Field("SlideFX", &VarkoFastEffects::SlideFX);
    table.Field("BoundAttackFX", &VarkoFastEffects::BoundAttackFX);
    table.Field("LightDashFX", &VarkoFastEffects::LightDashFX);
    table.Field("SuperFX", &VarkoFastEffects::SuperFX);
    table.Field("SuperBoostFX", &VarkoFastEffects::SuperBoostFX);
    table.Field("SuperSlideFX", &VarkoFastEffects::SuperSlideFX);
    table.Field("SuperBoundAttackFX", &VarkoFastEffects::SuperBoundAttackFX);
    table.Field("BoundAttackPrefab", &VarkoFastEffects::BoundAttackPrefab);
    table.Field("SuperBoundAttackPrefab", &VarkoFastEffects::SuperBoundAttackPrefab);
}

// The pointer is followed without a test, so the player manager must hold the fast character
// whenever these effects tick.
VarkoFast& VarkoFastEffects::Varko() const { return *PM->varko_fast; }

void VarkoFastEffects::CreateBoundAttackFX() const {
    Instantiate(Varko().IsSuper ? SuperBoundAttackPrefab : BoundAttackPrefab, Varko().RaycastHit.Point, Rotation());
}

void VarkoFastEffects::FrameTick() {
    EffectsBase::FrameTick();
    UpdateMoves();
    UpdateDust();
    UpdateGlow();
    UpdateAura();
}

void VarkoFastEffects::UpdateMoves() {
    const VarkoFast& varko = Varko();
    const Name state = varko.PlayerState;
    // A jump starts out as Launching, so the ball stays hidden until the jump animation has turned
    // to Spinning.
    const bool isSpinning = state == "Jump" && varko.JumpAnimation == PlayerBase::Spinning;
    UpdateSpin(isSpinning || varko.IsCurledInBound() || IsCurledInFlight());

    Trail.Update(varko.IsDiving(), varko.IsSuper ? SuperTrailColor : TrailColor);
    SlideFX.Emit(state == "Slide" && !varko.IsSuper);
    SuperSlideFX.Emit(state == "Slide" && varko.IsSuper);
    BoundAttackFX.Emit(varko.IsCurledInBound() && !varko.IsSuper);
    SuperBoundAttackFX.Emit(varko.IsCurledInBound() && varko.IsSuper);
    LightDashFX.Emit(state == "LightDash");
    SpeedBarrierFX.Emit(varko.UseSpeedBarrier);
}

void VarkoFastEffects::UpdateDust() const {
    VarkoFast& varko = Varko();
    // In the air the name is empty and matches no tag, which stops the dirt, sand and water groups
    // together.
    const Name ground = varko.IsGrounded() ? PM->PlayerEvents->GroundTag : Name();
    const bool raisesDust = varko.CurSpeed > DustSpeed;
    FastDirtFX.Emit(raisesDust && ground == "Dirt");
    FastSandFX.Emit(raisesDust && ground == "Sand");
    FastWaterFX.Emit(raisesDust && ground == "Water");

    // On water at speed 16, a run leaves a wake and a slide does not. "Land" is ruled out by name
    // below because that state holds CurSpeed at 30 while he stands still.
    const float wakeSpeed = varko.PlayerState == "Slide" ? SlideWakeSpeed : 0;
    WaterRunFX.Emit(ground == "Water" && varko.PlayerState != "Land" && varko.CurSpeed > wakeSpeed);
}

void VarkoFastEffects::UpdateGlow() const {
    const bool isSuper = Varko().IsSuper;
    UpdateSkin();
    for (const Ref<Renderer>& upgrade : UpgradeModels::Worn(Varko().Upgrades)) ShowSuperOutline(*upgrade);
    if (isSuper) {
        for (const Asset<Material>& shoes : GemShoeMats) Glow::Ease(*shoes, "_Color", RainbowColor());
    }
    if (Settings::Options().GemShoesType != 1) return;
    for (const Asset<Material>& shoes : NormalGemShoeMats) {
        if (isSuper) Glow::Ease(*shoes, "_GlowColor", RainbowColor());
        // Without the super form the glow eases down to 0 while its colour stays as it was, so it
        // fades out instead of changing hue.
        Glow::Ease(*shoes, "_GlowInt", isSuper ? ShoeGlow : 0);
    }
}

void VarkoFastEffects::UpdateAura() const {
    const VarkoFast& varko = Varko();
    // In the super form without the barrier, speed 73 shows SuperFX and speed 74 shows
    // LightSpeedFX instead. With the barrier, SuperBoostFX shows at any speed, and below 74
    // SuperFX shows along with it.
    const bool isFast = varko.CurSpeed >= LightSpeed;
    UpdateLights(isFast, varko.UseSpeedBarrier ? 1 : 0.5f);
    AimAura();
    SuperFX.Emit(varko.IsSuper && !isFast);
    LightSpeedFX.Emit(varko.IsSuper && isFast && !varko.UseSpeedBarrier);
    SuperBoostFX.Emit(varko.IsSuper && varko.UseSpeedBarrier);
}

void VarkoFastEffects::AimAura() const {
    const Name state = Varko().PlayerState;
    // The named states come before the ground test, so they set the aim whether or not he is
    // grounded.
    if (state.IsAnyOf("LightDash", "Path")) AimAuraWithModel(0);
    else if (state.IsAnyOf("Land", "ChainJump")) AimAuraWithModel(90);
    else if (Varko().IsGrounded()) AimAuraBySpeed();
    else AimAuraAlongFlight();
    // Comes after the chain because "Result" has no branch there: the aura is first aimed by
    // ground or flight, then moved.
    if (state == "Result") MoveAuraToHips();
}

} // namespace game
