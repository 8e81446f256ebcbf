/*
 * Copies the pad's state into its own fields every frame, and the pad names every physics step. It
 * goes through Button::OfPad and the raw axes, so the TouchControlUI option has no influence on
 * it.
 */
#include "game/core/input/GameInputController.h"

#include "engine/input/Input.h"

namespace game {

ENGINE_REGISTER(GameInputController);

void GameInputController::FrameTick() {
    const Input& pad = Inputs();
    const auto button = GameInput::Button::OfPad;
    LeftStick = {pad.Axis("Left Stick X"), pad.Axis("Left Stick Y"), button("Left Stick Button")};
    RightStick = {pad.Axis("Right Stick X"), pad.Axis("Right Stick Y"), button("Right Stick Button")};
    // The empty braces give the D-pad a button that is never down, as it has no click.
    DPad = {pad.Axis("D-Pad X"), pad.Axis("D-Pad Y"), {}};
    AButton = button("Button A");
    BButton = button("Button B");
    XButton = button("Button X");
    YButton = button("Button Y");
    LeftBumper = button("Left Bumper");
    RightBumper = button("Right Bumper");
    LeftTrigger = button("Left Trigger");
    RightTrigger = button("Right Trigger");
    StartButton = button("Start");
    BackButton = button("Back");
}

void GameInputController::PhysicsTick() { JoystickName = Inputs().PadNames; }

} // namespace game
