/*
 * Switches the looping particles, the balls and the trail on or off to match the character's
 * state. `UpdateParticles` does this afresh each frame from small yes-or-no tests, so an effect
 * ends by itself as soon as its test fails, however the move was cut short. Several effects share
 * one test, which keeps the ball, the trail and the particles of a move in step. Only the homing
 * smash needs memory, in `Startparticles`, to notice the first frame of a charge.
 */
#include "engine/render/Renderer.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/characters/lead/effects/VarkoEffects.h"
#include "game/core/options/Settings.h"

namespace game {

void VarkoEffects::RegisterParticles(ClassTable<VarkoEffects>& table) {
    table.Field("homingSmashParticles", &VarkoEffects::homingSmashParticles);
    table.Field("homingSmashStartParticles", &VarkoEffects::homingSmashStartParticles);
    table.Field("LightDashParticles", &VarkoEffects::LightDashParticles);
    table.Field("waterRun", &VarkoEffects::waterRun);
    table.Field("GreenGemParticles", &VarkoEffects::GreenGemParticles);
    table.Field("RedGemParticles", &VarkoEffects::RedGemParticles);
    table.Field("SkyGemParticles", &VarkoEffects::SkyGemParticles);
    table.Field("GunDriveParticles", &VarkoEffects::GunDriveParticles);
}

void VarkoEffects::UpdateParticles() {
    const VarkoNew& varko = Varko();
    UpdateSpin(IsCurledUp());
    // Both sets are updated every frame, and the one not in use is told to stop. Updating just the
    // current set would leave the old one emitting after a change of form in mid-move.
    UpdateMoves(Normal, !varko.IsSuper);
    UpdateMoves(Super, varko.IsSuper);

    Trail.Update(varko.IsDiving() || IsDashingInAir() || IsRollingOnGround(), CurrentForm().TrailColor);
    UpdateHomingSmash();
    UpdateGemParticles();
    waterRun.Emit(varko.PlayerState == "WaterSlide");
    LightDashParticles.Emit(varko.PlayerState == "LightDash");
}

void VarkoEffects::UpdateMoves(const MoveEffects& form, bool isCurrent) const {
    const Name state = Varko().PlayerState;
    const bool isCharging = isCurrent && Varko().IsChargingSpinDash();
    form.JumpDash.Emit(isCurrent && IsDashingInAir());
    // A slide also shows the kick's particles, in addition to its own below.
    form.Kick.Emit(isCurrent && state.IsAnyOf("Kick", "Slide"));
    form.Slide.Emit(isCurrent && state == "Slide");
    form.SpinDashCharge.Emit(isCharging);
    form.SpinDashRoll.Emit(isCurrent && IsRollingOnGround());
    form.BoundAttack.Emit(isCurrent && Varko().IsCurledInBound());
    // Only this setting touches the ball and `SpinDashBallFX`. The ball is enabled for the current
    // form's charge alone, so the other form's ball is hidden by the same line.
    if (Settings::Options().SpinEffect == 1) {
        form.SpinDashBallRenderer->SetEnabled(isCharging);
        form.SpinDashBallFX->SetActive(false);
    }
}

void VarkoEffects::UpdateHomingSmash() {
    const bool isCharging = Varko().PlayerState == "HomingSmash";
    homingSmashParticles.Emit(isCharging);
    homingSmashStartParticles.Emit(isCharging);
    // `Startparticles` still holds the previous frame's answer here, so the restart happens once
    // per charge. Setting it before this test would mean that the burst never restarts.
    if (isCharging && !Startparticles) homingSmashStartParticles.Restart();
    Startparticles = isCharging;
}

void VarkoEffects::UpdateGemParticles() const {
    const VarkoNew& varko = Varko();
    GreenGemParticles.Emit(IsTornadoUp());
    RedGemParticles.Emit(varko.UsingRedGem);
    // Needs the gem object as well as the throwing phase. `SkyGem::DestroyItem` clears that
    // object, which ends these particles when the gem is gone.
    SkyGemParticles.Emit(varko.GunDriveState == VarkoNew::ThrowPhase::Throwing && varko.SkyGemObject);
    GunDriveParticles.Emit(varko.GunDriveAttack);
    // Aimed again each frame, because the direction of flight can change during the attack.
    if (varko.GunDriveAttack) GunDriveParticles.PointAlong(varko.Velocity());
}

bool VarkoEffects::IsCurledUp() const {
    const VarkoNew& varko = Varko();
    const Name state = varko.PlayerState;
    // Being in a jump is not enough, since a jump also has animations that are not curled. The
    // animation alone decides here, and the tests below are for the other states.
    if (state == "Jump") return varko.JumpAnimation == PlayerBase::Spinning;
    return IsCurledInFlight() || IsDashingInAir() || varko.IsCurledInBound() || IsRollingOnGround() ||
           state == "HomingSmash";
}

bool VarkoEffects::IsDashingInAir() const { return Varko().PlayerState.IsAnyOf("JumpDash", "Homing"); }

bool VarkoEffects::IsRollingOnGround() const {
    // A dash panel counts as a roll only when `DashPadRoll` is set; otherwise the character
    // crosses it without ball, trail or roll particles.
    return Varko().IsRollingSpinDash() || (DashPadRoll && Varko().PlayerState == "DashPanel");
}

bool VarkoEffects::IsTornadoUp() const {
    const VarkoNew& varko = Varko();
    // A ground tornado counts only once its air tornado has been spawned, while any other use of
    // the green gem counts at once. `UpdateGlow` relies on this test too, so glow and particles
    // begin together.
    return varko.UsingGreenGem && (!varko.GroundTornado || varko.SpawnedAirTornado);
}

} // namespace game
