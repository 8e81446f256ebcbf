/*
 * These tests play the game from its main menu through the test stage and on to the results, the
 * menu or the game over scene, using only the controls. `WholeGame` repeats each of its tests with
 * keyboard, pad and touch; its helpers spend lives by dying or by starting over, and return once
 * the old player is gone. A second fixture plays the same way with the video options turned up and
 * draws as it goes, so that the renderer runs along with the game.
 */
#include "engine/platform/Trace.h"
#include "engine/render/Quality.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/core/options/Settings.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/ResultsScreen.h"
#include "tests/play/GameTest.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

using enum Control;
using Flow = GameManager::State;
using testing::HasSubstr;

class WholeGame : public GameTest, public testing::WithParamInterface<Device> {
public:
    // The stage is reached through the menu, as a player would, and has run for a second before a
    // test's first step.
    void SetUp() override {
        Launch(GetParam());
        ASSERT_TRUE(OpenMainMenu());
        ASSERT_TRUE(ChooseTestStage());
        RunSeconds(1);
    }

    static Vector3 PlaceOf(std::string_view object) { return FindObject(object)->Position(); }

    /// Runs until the section has been loaded again, or left.
    [[nodiscard]] bool RunUntilPlayerIsGone() {
        // The reference turns false when its player is destroyed with the scene. Calling
        // `Player()` inside the loop would find the next player instead and miss the change.
        const Ref<PlayerBase> player = Player();
        const bool isGone = RunUntil([&] { return !player; });
        // Gives the next scene time to set itself up. A test that reads the clock after a restart
        // has to allow for this 0.2 s.
        RunSeconds(0.2f);
        return isGone;
    }

    /// Rings only put it off.
    [[nodiscard]] bool DieOnTheSpikes() {
        return RunTo(PlaceOf("Spikes"), 0, [&] { return Player().IsDead; }) && RunUntilPlayerIsGone();
    }

    [[nodiscard]] bool StartOver() {
        Pause();
        // Down moves from the pause menu's first entry to the one that starts over, and A picks
        // it.
        Tap({Down, A});
        return RunUntilPlayerIsGone();
    }
};

// The devices' names end the tests' names, so a failure tells which controls it came from.
INSTANTIATE_TEST_SUITE_P(, WholeGame, testing::Values(Device::Keyboard, Device::Pad, Device::Touch),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

TEST_P(WholeGame, LeadsToTheGoalTheResultsAndBackToTheMenu) {
    // The tilt stays held while the next line runs.
    Steer({0, 1}); // round the loop
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 100; }, 20));
    ASSERT_TRUE(RunTo(PlaceOf("GoalRing"), 0, [&] { return State() == "Result"; }));
    RunSeconds(2);

    // The test stage's table: a base of 40000, and 100 points for a second and for a ring.
    const int timeBonus = 30'000 - 100 * FloorToInt(Attempt().time);
    const int ringBonus = 100 * Attempt().rings;
    const Trace trace({"ResultsScreen.TimeBonus", "ResultsScreen.RingBonus", "ResultsScreen.TotalScore"});
    // The three values must follow one another in this order, as they are compared as one piece of
    // text. The total is both bonuses plus the score of the attempt.
    EXPECT_THAT(trace.Line(), HasSubstr(Format(R"("ResultsScreen.TimeBonus":{},"ResultsScreen.RingBonus":{},)"
                                               R"("ResultsScreen.TotalScore":{})",
                                               timeBonus, ringBonus, timeBonus + ringBonus + Attempt().score)));
    Tap(Start);
    // The same button pauses during play; on the results it must not open the pause menu.
    EXPECT_FALSE(FindComponent<PauseMenu>());

    ASSERT_TRUE(RunUntilScene("MainMenu", 30));
    RunSeconds(1);
    EXPECT_EQ(GameState(), Flow::Menu);
    EXPECT_EQ(Attempt().time, 0);
    // Choosing the stage again shows that the menu still works after a whole round.
    EXPECT_TRUE(ChooseTestStage());
}

TEST_P(WholeGame, PausesResumesStartsOverAndExits) {
    ASSERT_TRUE(RunTo({0, 0, 8}));
    Pause();
    const Vector3 place = Player().Position();
    const float time = Attempt().time;
    RunSeconds(1);
    EXPECT_THAT(Trace({"PauseMenu.PauseState"}).Line(), HasSubstr(R"("PauseMenu.PauseState":"Idle")"));
    // Compared exactly, since a paused game must not move the player or the clock at all.
    EXPECT_EQ(Player().Position(), place);
    EXPECT_EQ(Attempt().time, time);

    Tap(Start);
    RunSeconds(0.5f);
    EXPECT_EQ(GameState(), Flow::Playing);
    EXPECT_GT(Attempt().time, time);

    ASSERT_TRUE(StartOver());
    // Starting over costs one life of five.
    EXPECT_EQ(Lives(), 4);
    // The height is left out, as the player's position lies above his feet.
    EXPECT_THAT(Player().Position().WithY(0), IsNear(Vector3::Zero, 0.1f));
    // The clock began again, and shows just the 0.2 s that `RunUntilPlayerIsGone` ran on.
    EXPECT_NEAR(Attempt().time, 0.2f, 0.1f);

    Pause();
    Tap({Up, A});
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(GameState(), Flow::Menu);
    EXPECT_EQ(TimeScale(), 1);
    // Leaving by the menu costs no further life.
    EXPECT_EQ(Lives(), 4);
}

TEST_P(WholeGame, ADeathReturnsToTheCheckpoint) {
    const Vector3 checkpoint = PlaceOf("checkpoint01");
    ASSERT_TRUE(RunTo(checkpoint, 0, [&] { return Attempt().checkpoint.has_value(); }));
    ASSERT_TRUE(DieOnTheSpikes());
    EXPECT_EQ(Lives(), 4);
    EXPECT_THAT(Player().Position(), IsNear(checkpoint, 1));
    // Unlike starting over, a death keeps the time already run; a fresh clock would show about
    // 0.2.
    EXPECT_GT(Attempt().time, 1);
}

TEST_P(WholeGame, ADeathWithoutLivesEndsTheGame) {
    while (Lives() > 0) ASSERT_TRUE(StartOver());
    Pause();
    Tap({Down, A});
    RunSeconds(1);
    EXPECT_EQ(FindComponent<PauseMenu>()->PauseState, PauseMenu::State::Idle) << "no life is left to start over with";
    // Closes the menu that refused the choice, so that play goes on and the spikes can be reached.
    Tap(B);
    RunSeconds(0.5f);

    ASSERT_TRUE(DieOnTheSpikes());
    // With no life left the death loads another scene. The old player goes with it, so
    // `DieOnTheSpikes` succeeds here too.
    EXPECT_EQ(Scenes().ActiveScene(), "GameOver");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    // The end of the game fills the lives up again for the next one.
    EXPECT_EQ(Lives(), 5);
}

/// Every video option at its highest value, with the stage drawn as it is played.
class WholeGameAtHighestOptions : public GameTest {
public:
    static constexpr int DrawEvery = 4; ///< frames, so that the run takes a sensible time on a software renderer

    void SetUp() override {
        // Needed before anything draws; this fixture is no `DrawTest`, which would do it by
        // itself.
        RequireGlContext();
        Launch(Device::Pad);
        Service<Screen>().Window = {320, 180};
        Settings::GameSettings& options = Settings::Options();
        options.Reflections = options.SSAO = 3;
        options.DrawDistance = options.ShadowQuality = options.ShadowDistance = 4;
        options.TextureQuality = 3;
        options.AntiAliasing = options.AnisotropicFiltering = options.ShadowCascades = options.VolumetricLights = 2;
        options.BlurFX = 2;
        options.ColorGrading = options.CameraLensFX = options.Bloom = options.Outlines = 1;
        options.Resolution = 0; // the size of the test's window
        // Applies the options, so it has to follow all of the assignments above.
        Settings::Instance()->SetGlobalSettings();
        // Draws into a texture of the window's size that lives for one picture. `Drawn` counts the
        // pictures, so that the test can tell that drawing took place.
        TheWorld->Draw = [this] {
            if (TheWorld->Time.Frame() % DrawEvery != 0) return;
            RenderTexture output(Service<Screen>().Window, TargetFormat::Color);
            DrawCameras(output);
            ++Drawn;
        };
        ASSERT_TRUE(OpenMainMenu());
        ASSERT_TRUE(ChooseTestStage());
        RunSeconds(1);
    }

    int Drawn = 0;
};

TEST_F(WholeGameAtHighestOptions, PlaysTheStageToItsResultsWithNoErrorLogged) {
    Steer({0, 1});
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 100; }, 20));
    ASSERT_TRUE(RunTo(FindObject("GoalRing")->Position(), 0, [&] { return State() == "Result"; }));
    // The player's state changes to "Result" before the screen is there. Waiting for it makes sure
    // that the two seconds after it draw the results too.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<ResultsScreen>()); }, 10));
    RunSeconds(2);
    const Quality& quality = Service<Quality>();
    EXPECT_EQ(quality.AmbientOcclusion, 3) << "the options held through the stage";
    EXPECT_EQ(quality.VolumetricLight, VolumetricResolution::Half);
    EXPECT_TRUE(quality.MotionBlur);
    EXPECT_EQ(quality.AntiAliasing, AntiAliasingMode::Smaa);
    // At one picture in four frames, this takes more than 400 frames.
    EXPECT_GT(Drawn, 100);
    // The teardown fails the test on any error in the log.
}

} // namespace
} // namespace game
