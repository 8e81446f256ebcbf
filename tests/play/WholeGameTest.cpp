#include "engine/platform/Trace.h"
#include "game/ui/screens/PauseMenu.h"
#include "game/ui/screens/ResultsScreen.h"
#include "tests/play/GameTest.h"

namespace game {
namespace {

using enum Control;
using Flow = GameManager::State;
using testing::HasSubstr;

class WholeGame : public GameTest, public testing::WithParamInterface<Device> {
public:
    void SetUp() override {
        Launch(GetParam());
        ASSERT_TRUE(OpenMainMenu());
        ASSERT_TRUE(ChooseTestStage());
        RunSeconds(1);
    }

    static Vector3 PlaceOf(std::string_view object) { return FindObject(object)->Position(); }

    /// Runs until the section has been loaded again, or left.
    [[nodiscard]] bool RunUntilPlayerIsGone() {
        const Ref<PlayerBase> player = Player();
        const bool isGone = RunUntil([&] { return !player; });
        RunSeconds(0.2f);
        return isGone;
    }

    /// Rings only put it off.
    [[nodiscard]] bool DieOnTheSpikes() {
        return RunTo(PlaceOf("Spikes"), 0, [&] { return Player().IsDead; }) && RunUntilPlayerIsGone();
    }

    [[nodiscard]] bool StartOver() {
        Pause();
        Tap({Down, A});
        return RunUntilPlayerIsGone();
    }
};

INSTANTIATE_TEST_SUITE_P(, WholeGame, testing::Values(Device::Keyboard, Device::Pad, Device::Touch),
                         [](const auto& run) { return std::string(EnumName(run.param)); });

TEST_P(WholeGame, LeadsToTheGoalTheResultsAndBackToTheMenu) {
    Steer({0, 1}); // round the loop
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 100; }, 20));
    ASSERT_TRUE(RunTo(PlaceOf("GoalRing"), 0, [&] { return State() == "Result"; }));
    RunSeconds(2);

    // The test stage's table: a base of 40000, and 100 points for a second and for a ring.
    const int timeBonus = 30'000 - 100 * FloorToInt(Attempt().time);
    const int ringBonus = 100 * Attempt().rings;
    const Trace trace({"ResultsScreen.TimeBonus", "ResultsScreen.RingBonus", "ResultsScreen.TotalScore"});
    EXPECT_THAT(trace.Line(), HasSubstr(Format(R"("ResultsScreen.TimeBonus":{},"ResultsScreen.RingBonus":{},)"
                                               R"("ResultsScreen.TotalScore":{})",
                                               timeBonus, ringBonus, timeBonus + ringBonus + Attempt().score)));
    Tap(Start);
    EXPECT_FALSE(FindComponent<PauseMenu>());

    ASSERT_TRUE(RunUntilScene("MainMenu", 30));
    RunSeconds(1);
    EXPECT_EQ(GameState(), Flow::Menu);
    EXPECT_EQ(Attempt().time, 0);
    EXPECT_TRUE(ChooseTestStage());
}

TEST_P(WholeGame, PausesResumesStartsOverAndExits) {
    ASSERT_TRUE(RunTo({0, 0, 8}));
    Pause();
    const Vector3 place = Player().Position();
    const float time = Attempt().time;
    RunSeconds(1);
    EXPECT_THAT(Trace({"PauseMenu.PauseState"}).Line(), HasSubstr(R"("PauseMenu.PauseState":"Idle")"));
    EXPECT_EQ(Player().Position(), place);
    EXPECT_EQ(Attempt().time, time);

    Tap(Start);
    RunSeconds(0.5f);
    EXPECT_EQ(GameState(), Flow::Playing);
    EXPECT_GT(Attempt().time, time);

    ASSERT_TRUE(StartOver());
    EXPECT_EQ(Lives(), 4);
    EXPECT_THAT(Player().Position().WithY(0), IsNear(Vector3::Zero, 0.1f));
    EXPECT_NEAR(Attempt().time, 0.2f, 0.1f);

    Pause();
    Tap({Up, A});
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(GameState(), Flow::Menu);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Lives(), 4);
}

TEST_P(WholeGame, ADeathReturnsToTheCheckpoint) {
    const Vector3 checkpoint = PlaceOf("checkpoint01");
    ASSERT_TRUE(RunTo(checkpoint, 0, [&] { return Attempt().checkpoint.has_value(); }));
    ASSERT_TRUE(DieOnTheSpikes());
    EXPECT_EQ(Lives(), 4);
    EXPECT_THAT(Player().Position(), IsNear(checkpoint, 1));
    EXPECT_GT(Attempt().time, 1);
}

TEST_P(WholeGame, ADeathWithoutLivesEndsTheGame) {
    while (Lives() > 0) ASSERT_TRUE(StartOver());
    Pause();
    Tap({Down, A});
    RunSeconds(1);
    EXPECT_EQ(FindComponent<PauseMenu>()->PauseState, PauseMenu::State::Idle) << "no life is left to start over with";
    Tap(B);
    RunSeconds(0.5f);

    ASSERT_TRUE(DieOnTheSpikes());
    EXPECT_EQ(Scenes().ActiveScene(), "GameOver");
    ASSERT_TRUE(RunUntilScene("MainMenu"));
    EXPECT_EQ(Lives(), 5);
}

} // namespace
} // namespace game
