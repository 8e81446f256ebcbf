#pragma once

#include "engine/render/Image.h"
#include "tests/support/Hands.h"
#include "tests/support/PlayTest.h"

namespace game {

class MainMenu;

ENGINE_ENUM(Device, Keyboard, Pad, Touch)

/// What a player can press, whatever the device.
enum class Control { A, B, Start, Up, Down, Left, Right };

/// The whole game from its launch, played through one device and nothing else.
///
///     Launch(Device::Touch);
///     ASSERT_TRUE(OpenMainMenu());
///     ASSERT_TRUE(ChooseStage(1));
class GameTest : public PlayTest {
public:
    /// Starts the game anew, with the preferences that earlier launches left. The touch overlay comes with the splash.
    void Launch(Device device = Device::Pad, std::string_view scene = "Splash");

    /// Presses and releases each control in turn, and leaves the game time to answer.
    void Tap(std::initializer_list<Control> controls);
    void Tap(Control control, int times = 1);

    /// Holds the left stick, or the keys that come nearest to it.
    void Steer(Vector2 tilt);

    /// Steers over level ground until the player is within `reach` of the place, or `isDone` holds.
    [[nodiscard]] bool RunTo(Vector3 place, float reach = 1.5f, const std::function<bool()>& isDone = {});

    [[nodiscard]] bool RunUntilScene(Name scene, float seconds = 20);

    /// Runs until the player has control in that stage section.
    [[nodiscard]] bool RunUntilStage(Name scene);

    // Walks through the front end. The two that choose start from the top page of the main menu.
    [[nodiscard]] bool OpenMainMenu();
    [[nodiscard]] bool ChooseStage(int entry);
    [[nodiscard]] bool ChooseTestStage();

    /// Opens the pause menu, and waits until it takes input.
    void Pause();

    /// Draws all that the player sees now, small enough to be cheap.
    static Image DrawSmallFrame();

    /// Mixes a moment of sound, after `OpenAudioLoopback`, and tells whether all of it is numbers.
    static bool MixesCleanly();

    MainMenu& Menu() const;
    static int Lives() { return GameManager::Instance()->GetLifeCount(); }
    static GameManager::State GameState() { return GameManager::Instance()->GameState; }

private:
    void SetControl(Control control, bool isDown);
    void SetByTouch(Control control, bool isDown);
    void SteerByTouch(Vector2 tilt);

    Device Hands = Device::Pad;
    static constexpr int StickFinger = 0;
    Thumb StickThumb{StickFinger};
};

} // namespace game
