/*
 * Makes props give way by a run, a hit, a signal or a footstep, and checks what that does to the
 * player and to objects nearby. Each stage is an inline scene that changes only the fields the
 * test depends on. Effects on other objects are read from a Listener, which keeps the last hit and
 * the messages it heard until TakeHeard collects them.
 */
#include "game/objects/breakables/BrokenStairs.h"
#include "tests/game/objects/PropTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using BreakablesTest = PropTest;

TEST_F(BreakablesTest, OnlyTheHighSpeedCharacterCrashesThroughAContainerOrAProp) {
    for (const char* prop : {"Container", "PhysicsObj"}) {
        for (const bool isFast : {false, true}) {
            SCOPED_TRACE(Format("{}, fast: {}", prop, isFast));
            Play(Format(R"([{{"template": "@{}", "position": [0, 0, 200]}}])", prop),
                 {.Character = isFast ? "varko_fast" : "varko_new"});
            Attempt().rings = 5;
            Stick(0, 1);
            ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 198; }, 15));
            RunSeconds(0.1f);
            EXPECT_EQ(!FindObject(prop), isFast);
            // Breaking through is not free: the character that gets through loses rings, while the
            // one that is held up keeps all five.
            EXPECT_EQ(Attempt().rings < 5, isFast);
        }
    }
}

TEST_F(BreakablesTest, AStruckColumnSmashesWhatItFallsOnThroughARelay) {
    Play(R"([{"template": "@BrkAnimated", "position": [0, 0, 10]},
        {"name": "owner", "components": [{"type": "Listener"}]},
        {"name": "limb", "layer": "Enemy", "position": [0, 0.5, 16],
         "components": [{"type": "BoxCollider"}, {"type": "RigidBody"}, {"type": "ReturnTriggerMessage", "ReturnTo": "owner"}]}])");
    Hit("BrkAnimated/Whole");
    ASSERT_TRUE(RunUntil([] { return !TakeHeard().empty(); }, 2));
    EXPECT_EQ(The<Listener>()->LastHit.damage, 10);
    // The hit names the column as its source, not the player who struck it, and it arrives at
    // "owner" although the column falls on "limb".
    EXPECT_EQ(The<Listener>()->LastHit.player, FindObject("BrkAnimated"));
}

TEST_F(BreakablesTest, ARoadHoldsUntilSignalledAndFinishesItsEnemiesOnce) {
    Play(R"([{"name": "gone"}, {"name": "guard", "components": [{"type": "Listener"}]},
        {"template": "@BreakRoad", "position": [0, 20, 0], "components": [{"type": "BreakRoad", "EnemiesToKill": ["gone", "guard"]}]}])");
    // One of the listed enemies no longer exists when the signal comes, which must not keep the
    // other from being hit.
    Destroy(FindObject("gone"));
    Visit({0, 20, 5}, 2);
    EXPECT_NEAR(Player().Position().y, 20.25f, 0.01f);

    FindObject("BreakRoad")->Send("OnEventSignal");
    Hit("BreakRoad");
    EXPECT_THAT(TakeHeard(), ElementsAre("guard.OnHit"));
    RunSeconds(4);
    EXPECT_NEAR(Player().Position().y, 0.25f, 0.01f);
}

TEST_F(BreakablesTest, StairsCanBeClimbedAndGiveWayTheirTimeAfterTheFirstStep) {
    Play(
        R"([{"template": "@BrokenStairs", "position": [0, 0, 3], "components": [{"type": "BrokenStairs", "Time": 2}]}])");
    const auto stairs = The<BrokenStairs>();
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return stairs->Broken; }));
    const float firstStep = Now();
    // Broken is set by the first step, yet the steps must still bear the player for the 2 seconds
    // of Time, long enough to climb past 1.2.
    ASSERT_TRUE(RunUntil([&] { return Player().Position().y > 1.2f; }, 1));
    Stick(0, 0);
    ASSERT_TRUE(RunUntil([&] { return stairs->PlayAnimation; }));
    EXPECT_NEAR(Now() - firstStep, 2, 0.04f);
    Visit({0, 2, 8}, 1.5f);
    EXPECT_NEAR(Player().Position().y, 0.25f, 0.01f);
}

} // namespace
} // namespace game
