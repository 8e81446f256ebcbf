/*
 * Checks the smaller pieces: a rising pillar, a collapsing bridge, a cycad, a turtle with its
 * fruit, a spinning net, a stone head and a breaking cliff. A test places its piece, sets it off
 * by a call, a message or the player's touch, and then follows it through timed stages. The waits
 * are fitted to the times given in the scene or to the piece's own constants, so a change to those
 * times means working through the waits of that test again.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/setpieces/small/CliffB.h"
#include "game/setpieces/small/InclinedBridge.h"
#include "game/setpieces/small/Moyai.h"
#include "game/setpieces/small/PillarA.h"
#include "game/setpieces/small/RevolvingNet.h"
#include "game/setpieces/small/Turtle.h"
#include "tests/game/setpieces/SetPieceTest.h"

namespace game {
namespace {

class SmallPiecesTest : public SetPieceTest {};

TEST_F(SmallPiecesTest, APillarRisesItsHeightInItsTimeAndShedsItsSand) {
    // Runs the same rise with and without the sand, since NoEffect must change the sand alone and
    // not the movement.
    for (const bool noEffect : {false, true}) {
        Play(Format(R"([{{"template": "Stages/Desert/Kit/Pillar", "name": "Pillar", "position": [0, 0, 30],
                          "components": [{{"type": "PillarA", "Time": 2, "NoEffect": {}, "SandRenderer": "Sand"}}]}},
                        {{"template": "Stages/Desert/Kit/PillarSand", "name": "Sand", "position": [0, 0, 30]}}])",
                    noEffect ? "true" : "false"));
        PillarA& pillar = *The<PillarA>("Pillar");
        RunSeconds(0.5f);
        // Until it is signalled the pillar stays 30 units below its place, even after half a
        // second.
        EXPECT_NEAR(pillar.Position().y, -30, 0.01f);
        pillar.OnEventSignal();
        EXPECT_EQ(pillar.SandRenderer->IsEnabled(), !noEffect);
        RunSeconds(1);
        // 30 units in 2 seconds is 15 a second, so after one second it is half way up. The rest of
        // the wait goes a little past the full time.
        EXPECT_NEAR(pillar.Position().y, -15, 1);
        RunSeconds(1.2f);
        EXPECT_NEAR(pillar.Position().y, 0, 0.01f);
        EXPECT_TRUE(pillar.ReachedApex);
        if (noEffect) continue;
        // 2.2 is the time since the signal, 1 and then 1.2 seconds, over which the sand has faded
        // evenly.
        EXPECT_NEAR(pillar.SandAlpha, PillarA::FullSand - 2.2f * PillarA::SandFade, 0.05f);
        // The value also has to reach the renderer, or the sand would look unchanged.
        EXPECT_NEAR(pillar.SandRenderer->Properties().GetFloat("_MaskInt"), pillar.SandAlpha, 0.01f);
        RunSeconds(7);
        EXPECT_FALSE(pillar.SandRenderer->IsEnabled());
    }
}

TEST_F(SmallPiecesTest, ABridgeCollapsesThroughEachOfItsPausesOnceAndFalls) {
    Play(R"([{"template": "@InclinedBridge", "name": "Bridge", "position": [0, 4, 40],
              "components": [{"type": "InclinedBridge", "Time1": 0.5, "Time2": 0.5}]}])");
    InclinedBridge& bridge = *The<InclinedBridge>("Bridge");
    // Held from the start, because the deck later comes loose from the bridge and is followed on
    // its own.
    const Ref<SceneObject> deck = bridge.BreakObj;
    bridge.Collapse();
    EXPECT_TRUE(bridge.Collapse1FX->IsActiveSelf());
    // The bridge pauses by setting its animator's speed to 0. The flag for the stage is set when
    // the pause ends and the speed is back at 1.
    ASSERT_TRUE(RunUntil([&] { return bridge.Animator->Speed == 0; }, 2));
    ASSERT_TRUE(RunUntil([&] { return bridge.FirstCollapse; }, 1));
    EXPECT_EQ(bridge.Animator->Speed, 1);
    EXPECT_FALSE(bridge.Collapsing1); // fired once: it does not hold the bridge again
    ASSERT_TRUE(RunUntil([&] { return bridge.Animator->Speed == 0; }, 2));
    // 0.2 seconds lies well inside the second pause of 0.5, so a pause cut short would show here.
    RunSeconds(0.2f);
    EXPECT_EQ(bridge.Animator->Speed, 0); // the second pause lasts its own time
    ASSERT_TRUE(RunUntil([&] { return bridge.SecondCollapse; }, 1));
    EXPECT_TRUE(bridge.Collapse3FX->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return !deck->Parent(); }, 3));
    const float height = deck->Position().y;
    // Once it has no parent the deck has to fall by itself, more than 2 units in a second.
    RunSeconds(1);
    EXPECT_LT(deck->Position().y, height - 2);
}

TEST_F(SmallPiecesTest, ACycadHurtsOnlyTheFastLeadAtFullTilt) {
    struct Case {
        const char* Character;
        float Speed;
        bool Hurts;
    };
    for (const Case& row :
         {Case{"varko_fast", 45, true}, Case{"varko_fast", 20, false}, Case{"varko_new", 40, false}}) {
        Setting.Character = row.Character;
        Play(R"([{"template": "@Cycad", "position": [0, 0, 12]}])", Setting);
        // Losing these is how a hurt shows up in the check below.
        Attempt().rings = 10;
        Stick(0, 1);
        ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 6; }, 3));
        Player().CurSpeed = row.Speed;
        // Set 6 units before the plant. In 0.4 seconds the slowest case, at 20, covers about 8
        // units and the others 16 and 18, so the wait is long enough for each of them to reach it.
        Player().SetVelocity(Player().Forward() * row.Speed);
        RunSeconds(0.4f);
        EXPECT_EQ(Attempt().rings == 0, row.Hurts) << row.Character << " " << row.Speed;
        Stick(0, 0);
    }
}

TEST_F(SmallPiecesTest, AFruitWakesItsTurtleWhichDivesOnItsTimersAndFlinchesOnlyWhenStill) {
    Play(
        R"([{"template": "@Turtle", "name": "Turtle", "position": [0, 0, 30], "components": [{"type": "Turtle", "WaitFruit": true, "RedownTime": 2}]},
             {"template": "@Fruit", "name": "Fruit", "position": [4, 4, 26], "components": [{"type": "Fruit", "TurtleSettings": "Turtle"}]}])");
    Turtle& turtle = *The<Turtle>("Turtle");
    // Twice the RedownTime of 2, so a turtle that did not wait for its fruit would have moved by
    // now.
    RunSeconds(4);
    EXPECT_FALSE(turtle.Submerge || turtle.Resurface); // waits for its fruit, past its own timer

    FindObject("Fruit")->Send("OnHit", HitInfo{Player().Object(), {}, 1});
    EXPECT_TRUE(turtle.Resurface);
    EXPECT_EQ(FindObject("Fruit/Nut")->Tag(), "Untagged");
    // Hit in the middle of surfacing, which must not start a flinch.
    turtle.OnHit({});
    EXPECT_FALSE(turtle.Hurting); // not while surfacing
    RunSeconds(2.5f);
    EXPECT_FALSE(FindObject("Fruit/Nut"));
    EXPECT_TRUE(FindObject("Turtle/Waves")); // the splash came a second after surfacing

    // The three waits follow one full cycle: surfacing ends, the dive starts by the timer, and the
    // turtle comes up again with no further hit.
    ASSERT_TRUE(RunUntil([&] { return !turtle.Resurface; }, 4));
    ASSERT_TRUE(RunUntil([&] { return turtle.Submerge; }, 3));  // the fruit has been noticed: now the timer holds
    ASSERT_TRUE(RunUntil([&] { return turtle.Resurface; }, 6)); // and up again after its dive
}

TEST_F(SmallPiecesTest, ANetSpinsAwayFromItsHitterOneSpinAtATime) {
    Play(R"([{"template": "@RevolvingNet", "name": "Net", "position": [0, 0, 20]}])");
    RevolvingNet& net = *The<RevolvingNet>("Net");
    net.OnHit({Player().Object(), {}, 1}); // the player stands before it, on its -z side
    EXPECT_TRUE(net.IsRotating);
    EXPECT_EQ(net.Animation->Clip, net.NetBack);
    // A second hit during the spin, from another object, must not change the clip that is playing.
    net.OnHit({FindObject("Floor"), {}, 1});
    EXPECT_EQ(net.Animation->Clip, net.NetBack);
    ASSERT_TRUE(RunUntil([&] { return !net.IsRotating; }, 2));

    // Now on the far side, at z 30 with the net at 20, so the same call has to pick the other
    // clip. The first spin must be over by then, or this hit would be ignored.
    Teleport({0, 0, 30});
    net.OnHit({Player().Object(), {}, 1});
    EXPECT_EQ(net.Animation->Clip, net.NetFront);
}

TEST_F(SmallPiecesTest, AStoneHeadTakesOverTheMusicAndDriftsAwayWhenTouched) {
    Play(R"([{"template": "@Moyai", "name": "Head", "position": [0, 0, 25]}])");
    Moyai& head = *The<Moyai>("Head");
    // Held apart from the component, as the head is removed at the end and its reference must not
    // be used after that.
    const Ref<SceneObject> object = head.Object();
    RunFrames(2);
    EXPECT_TRUE(head.StartMusic);
    EXPECT_TRUE(head.Music->IsPlaying());
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return head.Activated; }, 3));
    Stick(0, 0);
    // Both delays are measured from the touch, so the removal time includes the wait before the
    // ascent.
    const float touched = Now();
    ASSERT_TRUE(RunUntil([&] { return head.Ascend; }, 5));
    EXPECT_NEAR(Now() - touched, Moyai::AscentDelay, 0.1f);
    RunSeconds(3);
    EXPECT_GT(head.Position().y, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return !object; }, 10));
    EXPECT_NEAR(Now() - touched, Moyai::RemovalDelay, 0.1f);
}

TEST_F(SmallPiecesTest, ACliffTidiesUpOnceItsBreakHasPlayed) {
    Play(R"([{"template": "@CliffB", "name": "Cliff", "position": [0, 0, 40]}])");
    // Found while the crumbs are still shown and kept, so that their state can be read after the
    // cliff has hidden them.
    const Ref<SceneObject> crumbs = FindObject("Cliff/Crumbs");
    EXPECT_TRUE(crumbs->IsActiveSelf());
    RunSeconds(1);
    EXPECT_TRUE(crumbs->IsActiveSelf());
    RunSeconds(2);
    EXPECT_FALSE(crumbs->IsActiveSelf());
    // The cliff also lets go of its animator once the break is over, which happens between one and
    // three seconds after it is placed.
    EXPECT_FALSE(The<CliffB>("Cliff")->Animator);
}

} // namespace
} // namespace game
