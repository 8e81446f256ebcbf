#pragma once

#include "game/core/Singleton.h"

namespace game {

/// The player's controls, fed once a frame by the pad or by the touch overlay as the option `TouchControlUI` says.
/// Values are raw: dead zones and inversion are the reader's business.
class GameInput : public Singleton<GameInput> {
public:
    /// Feeds tick before this class, and this class before every reader.
    static constexpr int FeedPriority = -200;
    static constexpr int TickPriority = -100;

    struct Button {
        bool Pressed = false; ///< went down this frame
        bool Holding = false;
        bool Released = false; ///< came up this frame

        static Button OfPad(std::string_view buttonName);

        /// Reads the pad; ignored under the touch feed.
        void AssignButton(std::string_view buttonName);

        /// Takes the overlay's values; ignored under the pad feed.
        void Override(bool pressed, bool held, bool released);

        static void Register(ClassTable<Button>& table);
    };

    struct Axis {
        float X = 0;              ///< -1 to 1, rightward
        float Y = 0;              ///< -1 to 1, upward
        GameInput::Button Button; ///< the stick's click

        void AssignAxis(std::string_view axisXName, std::string_view axisYName);
        void AssignAxisAndButton(std::string_view axisXName, std::string_view axisYName, std::string_view buttonName);
        void Override(float x, float y);

        static void Register(ClassTable<Axis>& table);
    };

    List<std::string> JoystickName; ///< the connected pads, as of the last physics step
    Axis LeftStick, RightStick, DPad;
    Button AButton, BButton, XButton, YButton;
    Button StartButton, BackButton;
    Button LeftBumper, RightBumper, LeftTrigger, RightTrigger;

    /// Whether a pad of this name has shapes on its face buttons rather than letters.
    static bool IsPS3Style(std::string_view padName);

    /// Whether any connected pad has.
    bool HasPS3StylePad() const;

    void FrameTick() override;
    void PhysicsTick() override;
    static void Register(ClassTable<GameInput>& table);
};

/// The controls as they stand in this frame.
inline const GameInput& Controls() { return *GameInput::Instance(); }

} // namespace game
