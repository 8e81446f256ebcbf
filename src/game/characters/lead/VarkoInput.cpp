/*
 * Maps buttons to state changes, reading gem selection first, then moves, then gem powers. The
 * readers test PlayerState and call Enter when a button fits; the air states share ReadAirActions
 * and ReadDiveAndLightDash. UsedSlide, CanJumpdash, JumpLimit and the kick latch carry what must
 * be remembered from one call to the next.
 */
#include "game/characters/lead/VarkoNew.h"
#include "game/core/input/GameInput.h"

// The button map. Each test of the state sees what the tests before it have left.

namespace game {

using namespace XJVLua::Varko_New_Lua;
using Press = PressLatch::Press;

void VarkoNew::ReadInput(const GameInput& input) {
    if (!IsInScriptedState()) ReadGemSelection(input);
    ReadMoveInput(input);
    ReadGemPowers(input);
}

void VarkoNew::ReadMoveInput(const GameInput& input) {
    // Read on every call, before any test of the state, so the latch follows the button even where
    // no kick is possible.
    const Press kickPress = KickButton.Read(input.BButton.Holding, input.BButton.Released);
    if (PlayerState == "Ground") ReadGroundInput(input, kickPress);
    // Allows one slide per hold: StateSlideStart sets the flag, and a button still held after the
    // slide cannot start another.
    if (!input.BButton.Holding) UsedSlide = false;
    ReadEdgeDangerInput(input);
    ReadAirInput(input);
    if (PlayerState == "BoundAttack") ReadBoundAttackInput(input);
    else if (IsGrounded()) CanJumpdash = true;
    ReadSpinDashInput(input);
    ReadLowAttackExits(input);
    if (PlayerState == "WaterSlide" && input.AButton.Pressed) Enter(STATE(*this, StateJump));
}

void VarkoNew::ReadGroundInput(const GameInput& input, Press kickPress) {
    if (input.AButton.Pressed && CanJumpFromSink()) Enter(STATE(*this, StateJump));
    // While sinking, a jump is the only way out that this method offers.
    if (IsSinking) return;
    ReadLightDashInput(input);
    if (ShouldAlignOrFall(false)) ReadLowAttackInput(input, kickPress);
    if (input.XButton.Pressed) Enter(STATE(*this, StateSpinDash));
}

void VarkoNew::ReadLowAttackInput(const GameInput& input, Press kickPress) {
    // Above the sliding speed a press can mean two things, so the latch decides: a long hold
    // slides, an early release kicks. Below it only a kick is possible, so the press acts at once.
    if (CurSpeed > Dash.c_sliding_speed_min) {
        if (kickPress == Press::Long && !UsedSlide) Enter(STATE(*this, StateSlide));
        else if (kickPress == Press::LetGo) Enter(STATE(*this, StateKick));
    } else if (CurSpeed < Dash.c_sliding_speed_min && input.BButton.Pressed) {
        Enter(STATE(*this, StateKick));
    }
}

void VarkoNew::ReadAirInput(const GameInput& input) {
    if (PlayerState.IsAnyOf("SlowFall", "Air") && input.XButton.Pressed) Enter(STATE(*this, StateBoundAttack));

    const bool isLaunched =
        PlayerState.IsAnyOf("Spring", "WideSpring", "JumpPanel", "RainbowRing", "Rope", "GunDriveMove");
    // A jump began with this same button, so its air action also needs ReleasedKey. The launched
    // states skip that test but need unlocked controls.
    if (PlayerState == "Jump") ReadAirActions(input, ReleasedKey);
    else if (isLaunched && !LockControls) ReadAirActions(input, true);

    if (PlayerState == "Air") ReadLightDashInput(input);
    if (PlayerState == "AfterHoming") {
        ReadReboundInput(input);
        ReadDiveAndLightDash(input);
    }
}

void VarkoNew::ReadAirActions(const GameInput& input, bool canAttack) {
    if (canAttack && input.AButton.Pressed) StartAirAction();
    ReadDiveAndLightDash(input);
}

void VarkoNew::ReadDiveAndLightDash(const GameInput& input) {
    if (input.XButton.Pressed) Enter(STATE(*this, StateBoundAttack));
    ReadLightDashInput(input);
}

void VarkoNew::StartAirAction() {
    if (!UsingPurpleGem || PlayerState == "GunDriveMove") {
        // Without the purple gem, a jump dash is refused once any extra jump has been made.
        if (JumpLimit == 0) OnJumpDash();
    } else if (JumpLimit <= GemLevel() && (JumpLimit == 0 || Since(JumpBlock) > c_scale_jump_block)) {
        Enter(STATE(*this, StateJump));
        ++JumpLimit;
    }
}

void VarkoNew::ReadBoundAttackInput(const GameInput& input) {
    const bool isBouncing = BoundState == BoundPhase::Bouncing;
    if (input.AButton.Pressed && CanAttackFromBound()) {
        // Spent here and restored on the ground, so a dive is broken off in its descent only once.
        CanJumpdash = false;
        OnJumpDash();
    }
    if (!isBouncing) return;
    ReadLightDashInput(input);
    if (input.XButton.Pressed && Since(BoundTime) > c_boundjump_block) StartDive();
}

void VarkoNew::ReadLowAttackExits(const GameInput& input) {
    constexpr int OutOfSlide = 0, OutOfKick = 1;
    if (PlayerState == "Kick" && input.AButton.Pressed) StartTrickJump(OutOfKick);
    if (PlayerState == "Slide") {
        if (input.AButton.Pressed) StartTrickJump(OutOfSlide);
        if (input.BButton.Pressed) Enter(STATE(*this, StateGround));
    }
    if (PlayerState == "TrickJump") ReadAirActions(input, ReleasedKey);
    if (PlayerState == "GetUpA" && input.BButton.Pressed && !FrontalCollision) Enter(STATE(*this, StateKick));
}

} // namespace game
