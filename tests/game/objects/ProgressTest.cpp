/*
 * Checks what marks the player's progress through a stage: checkpoints, the goal and the clock.
 * The tests build a stage from JSON, move the player through it, and compare GameManager's saved
 * time, the attempt's clock and the player's pose with what the stage asks for. Run times are
 * chosen to stop just before or just after a change.
 */
#include "game/objects/progress/Checkpoint.h"
#include "game/objects/progress/GoalRing.h"
#include "game/ui/screens/ResultsScreen.h"
#include "tests/game/objects/PropTest.h"

namespace game {
namespace {

using testing::HasSubstr;
using ProgressTest = PropTest;

TEST_F(ProgressTest, ADeathReturnsToTheLastCheckpointWhichKeepsItsTime) {
    Play(R"([{"template": "@Checkpoint", "name": "A", "position": [0, 0, 20]},
              {"template": "@Checkpoint", "name": "B", "position": [0, 0, 40], "rotation": [0, 90, 0]}])");
    const auto manager = GameManager::Instance();
    Visit({0, 0, 20}, 1);
    // The clock just before the player is put on B, which is the time that B should save.
    const float timeAtB = Attempt().time;
    Visit({0, 0, 40}, 1);
    // Going back to A must not move the save, as A has been triggered already.
    Visit({0, 0, 20}, 1);
    const float saved = manager->SaveTime;
    EXPECT_NEAR(saved, timeAtB, 0.05f);

    const Ref<PlayerBase> firstLife = Player();
    firstLife->OnDeathEnter(DeathKind::Normal);
    // The reference turns false once the dead player's object is gone. Player() may be asked for
    // the new one only after that.
    ASSERT_TRUE(RunUntil([&] { return !firstLife; }));
    RunSeconds(0.5f);
    EXPECT_THAT(Player().Position(), IsNear({0, 0.25f, 40}, 0.01f));
    // B is turned by 90 degrees, so whoever returns there faces +x.
    EXPECT_THAT(Player().Forward(), IsNear(Vector3::Right, 0.01f));
    EXPECT_TRUE(The<Checkpoint>("B")->IsAlreadyTriggered);
    EXPECT_EQ(manager->SaveTime, saved);

    Visit({0, 0, 20});
    // B came back as triggered, but A counts again in the new life and saves a later time.
    EXPECT_GT(manager->SaveTime, saved);
}

TEST_F(ProgressTest, TheGoalPosesThePlayerForItsCameraAndShrinksAway) {
    Play(R"([{"template": "@GoalRing", "name": "ring", "position": [30, 0, 10]},
        {"template": "@GoalRingTrigger", "position": [0, 0, 10], "row": {"count": 2}, "components": [{"type": "GoalRingTrigger", "Goal": "ring"}]},
        {"template": "@PlayerGoal", "position": [5, 0, 50], "components": [{"type": "PlayerGoal", "Cam_Pos": [5, 1, 46], "Cam_Tgt": [5, 1, 50]}]}])");
    Stick(0, 1);
    ASSERT_TRUE(RunUntilState("Result"));
    RunSeconds(0.25f);
    // Half the size after a quarter of a second. The ring's object stays for longer: it is still
    // there at 1.45 seconds and gone at 1.65.
    EXPECT_NEAR(The<GoalRing>()->Mesh->LocalScale().x, 0.5f, 0.05f);
    EXPECT_THAT(Player().Position(), IsNear({5, 0.25f, 50}, 0.01f));
    EXPECT_THAT(TheCamera().Position(), IsNear({5, 1, 46}, 0.01f));
    // Two triggers share one ring, and still a single results screen opens.
    EXPECT_EQ(FindComponents<ResultsScreen>().Count(), 1);

    RunSeconds(1.2f);
    EXPECT_TRUE(The<GoalRing>());
    RunSeconds(0.2f);
    EXPECT_FALSE(The<GoalRing>());
}

TEST_F(ProgressTest, AGoalWithoutItsPoseSaysSoAndWaits) {
    Play(R"([{"template": "@GoalRing"}])");
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("PlayerGoal")));
    EXPECT_FALSE(The<GoalRing>()->IsTriggered);
    EXPECT_EQ(State(), "Ground");
}

TEST_F(ProgressTest, TheClockIsHeldUnlessTheOpeningHasBeenSeen) {
    const std::string hold =
        R"([{"template": "@TimerFreeze", "components": [{"type": "TimerFreeze", "FreezeTime": 1}]}])";
    Play(hold);
    RunSeconds(1.4f);
    // The first second is held, so the clock reads about 0.5 and not 1.4 or more.
    EXPECT_NEAR(Attempt().time, 0.5f, 0.05f);

    GameManager::Instance()->PlayedEventLimit = true;
    Play(hold);
    const float before = Attempt().time;
    RunSeconds(0.5f);
    // With the opening seen, half a second of play is half a second on the clock, in spite of the
    // same FreezeTime.
    EXPECT_NEAR(Attempt().time - before, 0.5f, 0.02f);
}

} // namespace
} // namespace game
