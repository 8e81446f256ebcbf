/*
 * Simulated fingers are placed on the touch overlay, and the resulting buttons, arrows and stick
 * are read through Controls. The overlay comes with the first scene and survives later loads,
 * changing its layout to suit the scene's name or the player's character. Input changes are seen
 * when a frame runs, so the tests step frame by frame between a touch and its check. The last test
 * turns to the option that chooses between the overlay and a gamepad.
 */
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "game/core/touch/TouchLayout.h"
#include "tests/support/Hands.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

class TouchOverlayTest : public WorldTest {
public:
    static constexpr auto FirstScene = R"([{"template": "DefaultPrefabs/Game/TouchOverlay"}])";

    // The overlay is loaded only if none exists, so a test can enter several scenes with the same
    // one. The scene itself is written out empty just before loading, and the frame afterwards
    // lets the layout change.
    void Enter(std::string_view scene) {
        if (!FindComponent<TouchLayout>()) LoadObjects(FirstScene);
        ExtraData.Write(Format("scenes/{}.json", scene), R"({"objects": []})");
        Scenes().LoadNow(scene);
        RunFrames(1);
    }

    /// Puts a finger on the control of that name in the layout shown.
    void Touch(int finger, std::string_view control) { Inputs().Touch(finger, PlaceOnScreen(*FindObject(control))); }
};

TEST_F(TouchOverlayTest, AButtonHasOneFrameEdgesWhileAnotherFingerSteers) {
    Enter("hqz_a_vk");
    Inputs().Touch(0, {0.2f, 0.3f});
    Touch(1, "A");
    RunFrames(1);
    EXPECT_TRUE(Controls().AButton.Pressed);
    // Two fingers came down, but the one that steers gives no tap.
    EXPECT_EQ(Inputs().HapticTaps, 1);

    // The stick is measured from where its finger landed. Moving up from 0.3 to 0.9 of the screen
    // pushes it to its full 1.
    Inputs().Touch(0, {0.2f, 0.9f});
    RunFrames(1);
    EXPECT_TRUE(Controls().AButton.Holding && !Controls().AButton.Pressed);
    EXPECT_NEAR(Controls().LeftStick.Y, 1, 1e-3f);

    Inputs().Lift(1);
    RunFrames(1);
    EXPECT_TRUE(Controls().AButton.Released && !Controls().AButton.Holding);
    RunFrames(1);
    EXPECT_FALSE(Controls().AButton.Released);
}

TEST_F(TouchOverlayTest, EachArrowPointsItsWayForOneFrame) {
    Enter("MainMenu");
    const std::tuple<const char*, float, float> arrows[] = {
        {"Left", -1, 0}, {"Right", 1, 0}, {"Down", 0, -1}, {"Up", 0, 1}};
    for (const auto& [arrow, x, y] : arrows) {
        Touch(0, arrow);
        RunFrames(1);
        EXPECT_EQ((Vector2{Controls().DPad.X, Controls().DPad.Y}), (Vector2{x, y})) << arrow;
        // The finger is still on the arrow in this second frame, yet the direction is back to
        // zero.
        RunFrames(1);
        EXPECT_EQ((Vector2{Controls().DPad.X, Controls().DPad.Y}), Vector2()) << arrow;
        Inputs().Lift(0);
    }
}

TEST_F(TouchOverlayTest, EachSceneShowsItsOneLayout) {
    // The order matters for LoadingScreen, which keeps the layout of the scene before it, here
    // Mach, while RetailLoadingScreen shows none. The stages named test_ have no layout of their
    // own and get Gameplay.
    const std::pair<const char*, std::string> steps[] = {
        {"TitleScreen", "Title"}, {"TitleVideo", "Video"}, {"MainMenu", "Menu"},      {"RetailLoadingScreen", ""},
        {"kzm_a_vk", "Ilvane"},   {"hqz_b_vk", "Mach"},    {"LoadingScreen", "Mach"}, {"test_a_vk", "Gameplay"},
        {"test_um", "Gameplay"},  {"test_vs", "Gameplay"}};
    for (const auto& [scene, expected] : steps) {
        Enter(scene);
        std::string shown;
        for (const auto layout : FindObject("PP")->Children()) {
            // Names are joined, so two layouts visible together would give a text that matches no
            // expectation. GLOBAL isn't counted as one of them.
            if (layout->IsActive() && layout->GetName() != "GLOBAL") shown += layout->GetName().Text();
        }
        EXPECT_EQ(shown, expected) << scene;
    }

    // Loading the first scene again brings a second overlay, and a second later just one may be
    // left.
    LoadObjects(FirstScene);
    RunSeconds(1);
    EXPECT_EQ(FindComponents<TouchLayout>().Count(), 1);
    EXPECT_TRUE(FindObject("GLOBAL"));
}

TEST_F(TouchOverlayTest, EveryCharacterGetsControlsInAStageOfAnyName) {
    const std::pair<const char*, const char*> cases[] = {
        {"metal_varko", "Gameplay"}, {"snow_board", "Gameplay"}, {"varko_fast", "Mach"}, {"princess", "Ilvane"},
        {"umbrek", "Gameplay"},      {"veska", "Gameplay"},      {"pemmo", "Gameplay"},   {"torva", "Gameplay"}};
    for (const auto& [character, layout] : cases) {
        // Passing through a scene without a layout makes sure that what is found below was chosen
        // for this character and isn't left from the round before.
        Enter("RetailLoadingScreen");
        LoadObjects(Format(R"([{{"components": [{{"type": "StageManager"}}]}},
                               {{"components": [{{"type": "PlayerStart", "Player_Name": "{}"}}]}}])",
                           character));
        RunFrames(1);
        EXPECT_TRUE(FindObject(Format("PP/{}", layout))) << character;
    }
}

TEST_F(TouchOverlayTest, ALayoutHiddenUnderAFingerLeavesNothingStuck) {
    Enter("TitleScreen");
    Inputs().Touch(0, {0.3f, 0.6f});
    RunFrames(1);
    EXPECT_TRUE(Controls().StartButton.Pressed);
    // The finger stays down while its layout disappears, so no lift would arrive to end the press.
    Enter("RetailLoadingScreen");
    EXPECT_FALSE(Controls().StartButton.Pressed || Controls().StartButton.Holding);
    Inputs().Lift(0);

    Enter("hqz_a_vk");
    Touch(1, "X");
    Inputs().Touch(2, {0.2f, 0.3f});
    // A second touch by the same finger counts as a move: 0.2 to the right, which gives the stick
    // a positive X.
    Inputs().Touch(2, {0.4f, 0.3f});
    RunFrames(1);
    ASSERT_TRUE(Controls().XButton.Holding && Controls().LeftStick.X > 0);
    // Both fingers stay down throughout. Coming back to the stage must not take them up again, or
    // X would be held without a new touch.
    for (const char* scene : {"RetailLoadingScreen", "hqz_a_vk"}) {
        Enter(scene);
        EXPECT_FALSE(Controls().XButton.Holding || Controls().XButton.Pressed) << scene;
        EXPECT_EQ(Controls().LeftStick.X, 0) << scene;
    }
}

TEST_F(TouchOverlayTest, TheOptionPicksOneFeedAndHidesTheOverlayFromTheStart) {
    // The stored choice has to be there before Settings is made, since that is when it is read.
    Service<Preferences>().SetInt("TouchUI", 0);
    Enter("hqz_a_vk");
    Inputs().Set("Button B", 1);
    Inputs().Set("Right Stick X", -0.5f);
    Settings::Instance();
    GameInput::Instance();
    RunFrames(1);
    EXPECT_FALSE(FindObject("PP"));
    EXPECT_TRUE(Controls().BButton.Pressed);
    EXPECT_EQ(Controls().RightStick.X, -0.5f);

    Settings::Options().TouchControlUI = 1;
    Settings::Instance()->SaveSettings();
    RunFrames(1);
    EXPECT_TRUE(FindObject("PP"));
    // Button B is still held on the gamepad, but with the overlay on, that feed no longer counts.
    EXPECT_FALSE(Controls().BButton.Holding);
}

} // namespace
} // namespace game
