/*
 * Ties the light dash's states to Line, which holds the path and the progress along it. A press of
 * Y must first get a plan from Line; the start method then begins the run, and each step acts on
 * the outcome.
 */
#include "game/characters/moves/DashCharacter.h"
#include "game/core/input/GameInput.h"

namespace game {
namespace {

constexpr float Reach = 5; ///< units
constexpr float ExitSpeedDivisor = 1.75f;

} // namespace

void DashCharacter::ReadLightDashInput(const GameInput& input) {
    if (input.YButton.Pressed && Line.Plan(*this, Reach, Dash.LightDashRunsOut)) Enter(STATE(*this, StateLightDash));
}

void DashCharacter::StateLightDashStart() {
    PlayerState = "LightDash";
    Line.Start(*this);
}

void DashCharacter::StateLightDash() {
    PlayerState = "LightDash";
    const LightDashRun::Outcome outcome = Line.Step(*this, Dash.c_lightdash_speed);
    // A lost line goes straight to the ground state; a blocked or finished one picks its exit in
    // EndLightDash.
    if (outcome == LightDashRun::Outcome::Lost) Enter(STATE(*this, StateGround));
    else if (outcome != LightDashRun::Outcome::Flying) EndLightDash();
}

void DashCharacter::StateLightDashEnd() { MaxRayLenght = NormalRayLength; }

void DashCharacter::EndLightDash() {
    if (IsGrounded()) {
        // With a running speed of 20 and a dash speed of 50, the character runs on at 40.
        CurSpeed = (Tuning.c_run_speed_max + Dash.c_lightdash_speed) / ExitSpeedDivisor;
        Enter(STATE(*this, StateGround));
    } else {
        Enter(STATE(*this, StateSlowFall));
    }
}

} // namespace game
