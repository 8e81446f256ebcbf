#pragma once

#include "game/core/input/GameInput.h"

namespace game {

/// The pad's controls whatever the options say. Unlike `GameInput`, it has no touch feed and is placed by hand.
class GameInputController : public Component {
public:
    List<std::string> JoystickName;
    GameInput::Axis LeftStick, RightStick, DPad;
    GameInput::Button AButton, BButton, XButton, YButton, StartButton, BackButton;
    GameInput::Button LeftBumper, RightBumper, LeftTrigger, RightTrigger;

    void FrameTick() override;
    void PhysicsTick() override;
    static void Register(ClassTable<GameInputController>& table) { table.Priority(GameInput::TickPriority); }
};

} // namespace game
