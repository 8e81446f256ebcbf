/*
 * Feeds the hardware layer with SDL's virtual joysticks and hand-made events, and reads back what
 * arrives in the game's input. VirtualPad plugs a pad in while it exists, so ending its life is
 * the same as pulling the plug. A test changes the pad or passes an event, calls RunFrame, which
 * polls the hardware and then runs a world frame, and checks buttons, axes or touches. The order
 * within RunFrame matters, as the world would otherwise see the devices one frame late.
 */
#include "engine/input/Devices.h"

#include "engine/input/Input.h"
#include "tests/support/WorldTest.h"

#include <SDL.h>

namespace engine {
namespace {

/// A pad that is plugged in for as long as it lives.
class VirtualPad {
public:
    // SDL keeps the address of this object for the rumble callback, so a pad must stay where it
    // was built.
    VirtualPad() {
        const SDL_VirtualJoystickDesc description{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                                  .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                  .naxes = SDL_CONTROLLER_AXIS_MAX,
                                                  .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                                  .name = "Test pad",
                                                  .userdata = this,
                                                  .Rumble = NoteRumble};
        Device = SDL_JoystickAttachVirtualEx(&description);
        Stick = SDL_JoystickOpen(Device);
    }
    // Detached while still open, as happens when a real pad is pulled out, and closed after that.
    ~VirtualPad() {
        SDL_JoystickDetachVirtual(Device);
        SDL_JoystickClose(Stick);
    }

    void Press(SDL_GameControllerButton button) { SDL_JoystickSetVirtualButton(Stick, button, SDL_PRESSED); }
    void Tilt(SDL_GameControllerAxis axis, float share) {
        // A share of 1 is SDL's highest value, 32767, so it has to stay within -1 to 1.
        SDL_JoystickSetVirtualAxis(Stick, axis, static_cast<Sint16>(share * SDL_JOYSTICK_AXIS_MAX));
    }

    int Buzzes = 0;

private:
    static int NoteRumble(void* pad, Uint16 low, Uint16 high) {
        // A call with both strengths at 0 stops the motors and is not counted as a buzz.
        if (low > 0 || high > 0) ++static_cast<VirtualPad*>(pad)->Buzzes;
        return 0;
    }

    int Device;
    SDL_Joystick* Stick;
};

class DevicesTest : public WorldTest {
public:
    // Another test may have left a window open, which never has the focus.
    DevicesTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    void RunFrame() {
        Hardware.Update();
        RunFrames(1);
    }

    // The window is 200 by 100, so a mouse at x 100 is halfway across.
    void Handle(const SDL_Event& event) { Hardware.Handle(event, {200, 100}); }

    Devices Hardware{Inputs()};
};

TEST_F(DevicesTest, APadPulledOutInMidPressLetsGoAndCanComeBack) {
    // The second round plugs in a new pad of the same name, which must work like the first.
    for (int time = 0; time < 2; ++time) {
        // Built in place, since the pad must not move, and optional so that it can be unplugged in
        // the middle of the test.
        std::optional<VirtualPad> pad(std::in_place);
        RunFrame();
        pad->Press(SDL_CONTROLLER_BUTTON_A);
        pad->Tilt(SDL_CONTROLLER_AXIS_LEFTY, -1);
        RunFrame();
        EXPECT_THAT(Inputs().PadNames, testing::Contains("Test pad"));
        EXPECT_TRUE(Inputs().WentDown("Button A"));
        // SDL counts a stick's y downwards and the game's axis upwards, so -1 reads as 1.
        EXPECT_EQ(Inputs().Axis("Left Stick Y"), 1);

        pad.reset();
        RunFrame();
        EXPECT_THAT(Inputs().PadNames, testing::Not(testing::Contains("Test pad")));
        // Nobody let go of the button; the loss of the pad has to release it and to centre the
        // stick.
        EXPECT_TRUE(Inputs().WentUp("Button A"));
        EXPECT_EQ(Inputs().Axis("Left Stick Y"), 0);
    }
}

TEST_F(DevicesTest, AStickRisesFromZeroAtTheEdgeOfItsDeadZone) {
    VirtualPad pad;
    // The dead zone ends at 0.2 and the rest is spread over 0 to 1: a tilt of 0.6 reads as (0.6 -
    // 0.2) / (1 - 0.2) = 0.5. Without the spreading, the value would jump at the edge.
    for (const auto& [tilt, read] : {std::pair{0.0f, 0.0f}, {0.19f, 0.0f}, {0.6f, 0.5f}, {-1.0f, -1.0f}}) {
        pad.Tilt(SDL_CONTROLLER_AXIS_RIGHTX, tilt);
        pad.Tilt(SDL_CONTROLLER_AXIS_RIGHTY, 0.02f);
        RunFrame();
        EXPECT_NEAR(Inputs().Axis("Right Stick X"), read, 1e-3f);
        EXPECT_EQ(Inputs().Axis("Right Stick Y"), 0);
        EXPECT_EQ(Inputs().Axis("Right Trigger"), 0);
    }
}

TEST_F(DevicesTest, AHapticTapBuzzesThePadOnce) {
    VirtualPad pad;
    RunFrame();
    Inputs().HapticTap();
    // The second frame shows that one tap is not sent again.
    RunFrame();
    RunFrame();
    EXPECT_EQ(pad.Buzzes, 1);
}

TEST_F(DevicesTest, FingersAndTheMouseTouchFromTheBottomLeft) {
    // SDL's y runs down from the top and is turned over, 0.25 to 0.75. The ids 70 and 31 become
    // touches 0 and 1, in order of arrival.
    Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 70, .x = 0.25f, .y = 0.25f}});
    Handle({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 31, .x = 1, .y = 1}});
    Handle({.tfinger = {.type = SDL_FINGERUP, .fingerId = 70}});
    // The mouse is touch 10, apart from the fingers. Its y is left at 0, the top of the window,
    // and so reads as 1.
    Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 100}});
    // A drag that leaves the window, as the mouse can, stays on its edge, where a finger would, and so reads back.
    Handle({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = -30, .y = 250}});
    RunFrame();
    std::vector<std::string> touches;
    for (const TouchChange& touch : Inputs().Touches()) touches.push_back(Describe(touch));
    EXPECT_THAT(touches, testing::ElementsAre("Touch 0=0.25,0.75", "Touch 1=1,0", "Touch 0=up", "Touch 10=0.5,1",
                                              "Touch 10=0,0"));
    // What Describe writes, ParseInputChange must accept.
    for (const std::string& touch : touches) EXPECT_NO_THROW(ParseInputChange(touch)) << touch;
}

} // namespace
} // namespace engine
