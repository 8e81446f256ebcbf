/*
 * Holds one shared set of control values with two possible sources. FrameTick offers the pad's
 * values through the Assign methods, and the touch overlay offers its own through Override. Each
 * of these checks the option itself and does nothing when the other source is chosen, so both may
 * be called without coordination. The pad names are gathered separately, in the physics step.
 */
#include "game/core/input/GameInput.h"

#include "engine/input/Input.h"
#include "game/core/options/Settings.h"

namespace game {
namespace {

// Exactly one source is active for the values 0 and 1. With any other value neither writes, and
// the controls keep what they last held.
bool PadFeeds() { return Settings::Options().TouchControlUI == 0; }
bool TouchFeeds() { return Settings::Options().TouchControlUI == 1; }

} // namespace

ENGINE_REGISTER(GameInput);

void GameInput::Register(ClassTable<GameInput>& table) {
    table.Priority(TickPriority);
    table.ReadOnly("JoystickName", &GameInput::JoystickName);
    table.ReadOnly("LeftStick", &GameInput::LeftStick);
    table.ReadOnly("RightStick", &GameInput::RightStick);
    table.ReadOnly("DPad", &GameInput::DPad);
    table.ReadOnly("AButton", &GameInput::AButton);
    table.ReadOnly("BButton", &GameInput::BButton);
    table.ReadOnly("XButton", &GameInput::XButton);
    table.ReadOnly("YButton", &GameInput::YButton);
    table.ReadOnly("StartButton", &GameInput::StartButton);
    table.ReadOnly("BackButton", &GameInput::BackButton);
    table.ReadOnly("LeftBumper", &GameInput::LeftBumper);
    table.ReadOnly("RightBumper", &GameInput::RightBumper);
    table.ReadOnly("LeftTrigger", &GameInput::LeftTrigger);
    table.ReadOnly("RightTrigger", &GameInput::RightTrigger);
}

void GameInput::Button::Register(ClassTable<Button>& table) {
    table.ReadOnly("Pressed", &Button::Pressed);
    table.ReadOnly("Holding", &Button::Holding);
    table.ReadOnly("Released", &Button::Released);
}

void GameInput::Axis::Register(ClassTable<Axis>& table) {
    table.ReadOnly("X", &Axis::X);
    table.ReadOnly("Y", &Axis::Y);
    table.ReadOnly("Button", &Axis::Button);
}

// Under the touch feed these calls leave the values alone, so what the overlay wrote earlier in
// the frame survives.
void GameInput::FrameTick() {
    LeftStick.AssignAxisAndButton("Left Stick X", "Left Stick Y", "Left Stick Button");
    RightStick.AssignAxisAndButton("Right Stick X", "Right Stick Y", "Right Stick Button");
    DPad.AssignAxis("D-Pad X", "D-Pad Y");
    AButton.AssignButton("Button A");
    BButton.AssignButton("Button B");
    XButton.AssignButton("Button X");
    YButton.AssignButton("Button Y");
    LeftBumper.AssignButton("Left Bumper");
    RightBumper.AssignButton("Right Bumper");
    LeftTrigger.AssignButton("Left Trigger");
    RightTrigger.AssignButton("Right Trigger");
    StartButton.AssignButton("Start");
    BackButton.AssignButton("Back");
}

// Readers of the names, such as HasPS3StylePad and the tips of LoadScene, see this copy, which can
// lag a frame that had no physics step.
void GameInput::PhysicsTick() { JoystickName = Inputs().PadNames; }

bool GameInput::IsPS3Style(std::string_view padName) {
    // The match is exact, and the trailing blanks are part of the first name: trimming them would
    // break it.
    return padName == "USB Joystick          " || padName == "Wireless Controller";
}

// One such pad is enough, whatever else is connected and in whichever order.
bool GameInput::HasPS3StylePad() const { return std::ranges::any_of(JoystickName, IsPS3Style); }

// Reads the pad without asking the option, which is what lets GameInputController use it too.
GameInput::Button GameInput::Button::OfPad(std::string_view buttonName) {
    const Input& pad = Inputs();
    return {pad.WentDown(buttonName), pad.IsDown(buttonName), pad.WentUp(buttonName)};
}

void GameInput::Button::AssignButton(std::string_view buttonName) {
    if (PadFeeds()) *this = OfPad(buttonName);
}

void GameInput::Button::Override(bool pressed, bool held, bool released) {
    // Replaces all three flags at once. Under the touch feed nothing else here lowers Pressed or
    // Released, so they last until the next call.
    if (TouchFeeds()) *this = {pressed, held, released};
}

void GameInput::Axis::AssignAxis(std::string_view axisXName, std::string_view axisYName) {
    if (!PadFeeds()) return;
    X = Inputs().Axis(axisXName);
    Y = Inputs().Axis(axisYName);
}

void GameInput::Axis::AssignAxisAndButton(std::string_view axisXName, std::string_view axisYName,
                                          std::string_view buttonName) {
    AssignAxis(axisXName, axisYName);
    Button.AssignButton(buttonName);
}

// Moves the stick only. Its click is a Button with an Override of its own.
void GameInput::Axis::Override(float x, float y) {
    if (!TouchFeeds()) return;
    X = x;
    Y = y;
}

} // namespace game
