/*
 * Registers the character's fields and state methods under names, and lets a spin dash or a water
 * slide change the attack level, the sway, the body's visibility and the loops. The overrides read
 * PlayerState and SpinDashState, so they need no flags of their own and stop applying once the
 * state changes. Outside those two moves, attack and sway fall back to HomingCharacter.
 */
#include "game/characters/moves/DashCharacter.h"

#include "game/core/audio/Sounds.h"
#include "game/core/options/Settings.h"

namespace game {
namespace {

constexpr float WaterSoundRate = 6; ///< per second
constexpr float WaterSlideSway = 8; ///< degrees

} // namespace

ENGINE_REGISTER(DashCharacter);

void DashCharacter::Register(ClassTable<DashCharacter>& table) {
    table.Base<HomingCharacter>();
    table.Field("SpinDashShoot", &DashCharacter::SpinDashShoot);
    table.Field("SlideSound", &DashCharacter::SlideSound);
    table.Field("SpinDashSources", &DashCharacter::SpinDashSources);
    table.Field("WaterRunSource", &DashCharacter::WaterRunSource);
    table.Field("Jump123Sources", &DashCharacter::Jump123Sources);
    // Cast to a number for the table: 0 while charging, 1 while rolling.
    table.ReadOnly("SpinDashState", [](const DashCharacter& self) { return static_cast<int>(self.SpinDashState); });
    table.ReadOnly("SpindashSpd", &DashCharacter::SpindashSpd);
    table.ReadOnly("SlideSpeed", &DashCharacter::SlideSpeed);
    table.ReadOnly("WSpeed", &DashCharacter::WSpeed);
    table.ReadOnly("WSTime", &DashCharacter::WSTime);
    table.ReadOnly("WSPositionShift", &DashCharacter::WSPositionShift);
    table.Method("StateLightDashStart", &DashCharacter::StateLightDashStart);
    table.Method("StateLightDashEnd", &DashCharacter::StateLightDashEnd);
    table.Method("StateSpinDashStart", &DashCharacter::StateSpinDashStart);
    table.Method("StateSpinDashEnd", &DashCharacter::StateSpinDashEnd);
    table.Method("StateKickStart", &DashCharacter::StateKickStart);
    table.Method("StateSlideStart", &DashCharacter::StateSlideStart);
    table.Method("StateGetUpAStart", &DashCharacter::StateGetUpAStart);
    table.Method("StateTrickJumpStart", &DashCharacter::StateTrickJumpStart);
    // The trick jump has no end method of its own; its name leads to the inherited StateJumpEnd.
    table.Method("StateTrickJumpEnd", &DashCharacter::StateJumpEnd);
    table.Method("StateWaterSlideStart", &DashCharacter::StateWaterSlideStart);
    table.Method("StateWaterSlideEnd", &DashCharacter::StateWaterSlideEnd);
}

void DashCharacter::FrameTick() {
    HomingCharacter::FrameTick();
    // The target volume follows the state on each tick, so the loop fades out whichever way the
    // slide ends.
    if (WaterRunSource) FadeVolume(*WaterRunSource, PlayerState == "WaterSlide" ? 1 : 0, WaterSoundRate);
    // The flight loop is the second source; a list without one is skipped.
    if (const auto loop = Jump123Sources.OrNone(1)) UpdateFlightLoop(*loop);
}

// Only the rolling phase raises the level to 1. A charging spin dash gets the inherited level.
int DashCharacter::AttackLevel() const { return IsRollingSpinDash() ? 1 : HomingCharacter::AttackLevel(); }

bool DashCharacter::CanSway() const { return IsRollingSpinDash() || HomingCharacter::CanSway(); }

float DashCharacter::SwayAngle() const {
    return PlayerState == "WaterSlide" ? LeanToward(StickDirection(), WaterSlideSway) : HomingCharacter::SwayAngle();
}

// Hidden only during the charge, and only with this option value, so the body shows again as soon
// as the roll begins.
bool DashCharacter::IsBodyHidden() const { return IsChargingSpinDash() && Settings::Options().SpinEffect == 1; }

} // namespace game
