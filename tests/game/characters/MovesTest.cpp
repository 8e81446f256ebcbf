/*
 * Plays the lead through his moves, from the jump dash to the water slide, at each rate in
 * EveryFrameRate. A test starts a stage with Play, brings the player to the height or speed that
 * the move needs, gives the input, and measures how long the state lasts and where it leads.
 * Dummies stand in as targets and record each hit with its damage and force. Many expected values
 * are written as the sums behind them, with Slack as the tolerance on times.
 */
#include "engine/animation/Animator.h"
#include "tests/game/characters/LeadTest.h"

namespace game {
namespace {

using MovesTest = LeadTest;
INSTANTIATE_TEST_SUITE_P(, MovesTest, EveryFrameRate);

// The slide below uses up about 93 of the 200 units, so it ends for want of speed and not at the
// curve's end.
constexpr const char* WaterWays = R"([{"name": "Stage", "children": [{"name": "Splines", "children": [
    {"name": "long", "components": [{"type": "BezierCurve", "Track": {"start": [0, 5, 0], "pieces": [{"length": 200}]}}]},
    {"name": "empty", "components": [{"type": "BezierCurve"}]}]}]}])";

TEST_P(MovesTest, AJumpDashFliesLevelOrWithTheOptionCurves) {
    Play();
    JumpUp();
    Press(A);
    const float height = Feet().y;
    TimeState("JumpDash");
    // Speed falls evenly from 40 to 10 over 0.4 s; the average of 25 covers 10 units.
    EXPECT_NEAR(Feet().z, 0.4f * (40 + 10) / 2, 0.4f);
    EXPECT_NEAR(Feet().y, height, 0.02f);

    ASSERT_TRUE(RunUntilState("Ground"));
    Settings::Options().JumpdashType = 1;
    JumpUp();
    Press(A);
    EXPECT_LT(TimeState("JumpDash"), 0.26f);
    // Gravity acts during this kind of dash: 25 a second for 0.25 s makes a fall of 6.25.
    EXPECT_NEAR(Velocity().y, -25 * 0.25f, 1);
}

TEST_P(MovesTest, HomingAttacksChainFromTargetToTarget) {
    Play();
    JumpUp();
    for (int link = 0; link < 4; ++link) {
        // The targets stand at z 7, 14, 21 and 28, each placed after the last is destroyed, so
        // every later attack starts from the rebound of the one before.
        const auto target = Dummy::Place({1, 3, 7.0f * static_cast<float>(link + 1)});
        RunSeconds(0.1f);
        Press(A);
        ASSERT_EQ(State(), "Homing");
        ASSERT_TRUE(RunUntilState("AfterHoming", 0.2f));
        ASSERT_EQ(target->Hits.Count(), 1);
        EXPECT_EQ(target->Hits[0].damage, 1);
        EXPECT_NEAR(Length(target->Hits[0].force), 30, 0.01f);
        EXPECT_EQ(target->ChainContext, 5);
        Destroy(target->Object());
        RunSeconds(0.1f);
        EXPECT_THAT(Velocity(), IsNear({0, 6.3765f, 0}, 0.01f));
    }
}

TEST_P(MovesTest, AHomingAttackEndsWhenItsTargetIsLost) {
    // Whether the target is destroyed, retagged or moved to another layer, the attack must end in
    // Air, without the rebound of AfterHoming.
    const std::function<void(SceneObject&)> losses[]{
        [](SceneObject& target) { Destroy(target); },
        [](SceneObject& target) { target.SetTag("Untagged"); },
        [](SceneObject& target) { target.SetLayer(Layer("TransparentFX")); },
    };
    for (const auto& lose : losses) {
        Play();
        const auto target = Dummy::Place({0, 4, 11});
        JumpUp();
        Press(A);
        ASSERT_EQ(State(), "Homing");
        lose(target->Object());
        TimeState("Homing");
        EXPECT_EQ(State(), "Air");
        EXPECT_TRUE(RunUntilState("Ground"));
    }
}

TEST_P(MovesTest, AKickAtRestEndsInGettingUp) {
    Play();
    const auto crate = Dummy::Place({0, 0.3f, 1.1f});
    Press(B);
    EXPECT_NEAR(TimeState("Kick"), 0.6f, Slack);
    ASSERT_FALSE(crate->Hits.empty());
    EXPECT_THAT(crate->Hits[0].force, IsNear({0, 0, 20}, 0.01f));
    EXPECT_NEAR(TimeState("GetUpA"), 0.55f, Slack);
}

TEST_P(MovesTest, AtSpeedATapKicksAndAHoldSlidesOnce) {
    Play();
    RunUpTo(20);
    Press(B);
    ASSERT_EQ(State(), "Kick");
    Press(A);
    EXPECT_EQ(State(), "TrickJump");
    ASSERT_TRUE(RunUntilState("Ground"));

    RunUpTo(25);
    Hold(B);
    // B has to stay down for 0.25 s before the slide starts; let go sooner, it kicks.
    EXPECT_NEAR(TimeState("Ground"), 0.25f, Slack);
    RunFrames(1);
    EXPECT_EQ(Player().CapsuleCollider->Height(), 0.5f);
    const float start = Feet().z;
    EXPECT_NEAR(TimeState("Slide"), 3, Slack);
    EXPECT_NEAR(Feet().z - start, 3 * 25, 2);
    // B is still down, yet no second slide starts; letting go now gives the kick.
    EXPECT_FALSE(RunUntilState("Slide", 1));
    Release(B);
    EXPECT_TRUE(RunUntilState("Kick", Slack));
}

TEST_P(MovesTest, ASlideStopsAtAWall) {
    Play(WallAhead);
    RunUpTo(12);
    Hold(B);
    ASSERT_TRUE(RunUntilState("Slide"));
    ASSERT_TRUE(RunUntilState("GetUpA"));
    EXPECT_NEAR(Feet().z, 39.6f, 0.2f);
}

TEST_P(MovesTest, ASpinDashFromRestLaunchesAtItsCharge) {
    // The extra frame shifts the release between frames with and without a step.
    for (const auto& [seconds, extraFrames, speed] : {std::tuple{0.4f, 0, 30.0f}, {1.0f, 0, 45.0f}, {1.0f, 1, 45.0f}}) {
        Play();
        Hold(X);
        RunSeconds(seconds);
        RunFrames(extraFrames);
        EXPECT_EQ(Player().AttackLevel(), -1);
        Release(X);
        RunSeconds(0.5f);
        ASSERT_EQ(State(), "SpinDash");
        EXPECT_EQ(Player().AttackLevel(), 1);
        // Braking at 30 for 0.1 s takes off 3, which leaves 27 after a charge of 0.4 s and 42
        // after a full second.
        EXPECT_NEAR(Velocity().z, speed - 30 * 0.1f, 0.7f);
        Press(X);
        EXPECT_EQ(State(), "Ground");
    }
}

TEST_P(MovesTest, ARollHandedBackKeepsItsSpeedUntilFrictionEndsIt) {
    Play();
    Player().CurSpeed = 15;
    Player().SetMachineState("StateSpinDashUncurl");
    // Friction takes 6 a second until 3 is left, so a roll at 15 lasts 2 s.
    EXPECT_NEAR(TimeState("SpinDash"), (15 - 3) / 6.0f, Slack);
    EXPECT_FALSE(Varko().SpinDashSources.Loop->IsPlaying());
}

TEST_P(MovesTest, EachBounceOfABoundAttackRisesFaster) {
    Play();
    const auto bystander = Dummy::Place({2.2f, 0.3f, 0});
    JumpUp();
    // These are the speeds 0.4 s after each bounce, before one step of gravity is taken off. They
    // grow by about 0.926 up to the sixth bounce, and the seventh repeats it.
    for (const float rise : {7.0835f, 8.0095f, 8.9355f, 9.8615f, 10.7875f, 11.7132f, 11.7132f}) {
        const int hits = bystander->Hits.Count();
        Press(X);
        ASSERT_TRUE(RunUntil([&] { return Varko().BoundState == VarkoNew::BoundPhase::Bouncing; }));
        RunSeconds(0.4f);
        EXPECT_NEAR(Velocity().y, rise - 25 * StepLength, 0.01f);
        EXPECT_EQ(bystander->Hits.Count(), hits + 1);
    }
    EXPECT_TRUE(RunUntilState("Ground"));
}

TEST_P(MovesTest, ALightDashTakesEveryRingOfALineEitherWay) {
    for (const bool isReversed : {false, true}) {
        Play(RingLine(0.6f, isReversed));
        const int rings = Attempt().rings;
        Press(Y);
        EXPECT_LT(TimeState("LightDash"), 0.5f);
        EXPECT_EQ(State(), "Ground");
        EXPECT_NEAR(Player().CurSpeed, 42.857f, 1.1f);
        EXPECT_NEAR(Feet().z, 18.5f, 1.5f);
        EXPECT_EQ(Attempt().rings - rings, 8);
    }
}

TEST_P(MovesTest, ALightDashInTheAirEndsInASlowFall) {
    Play(RingLine(5, false));
    Press(Y);
    EXPECT_EQ(State(), "Ground") << "the rings are out of reach";
    JumpUp();
    Press(Y);
    TimeState("LightDash");
    EXPECT_EQ(State(), "SlowFall");
    EXPECT_EQ(Attempt().rings, 8);
}

TEST_P(MovesTest, ALightDashSurvivesTheLossOfItsCurve) {
    Play(RingLine(0.6f, false));
    Press(Y);
    Destroy(FindObject("line"));
    // Without its curve the dash has to end almost at once, and the position must stay finite.
    EXPECT_LT(TimeState("LightDash"), Slack + 0.01f);
    EXPECT_TRUE(IsFinite(Feet()));
}

TEST_P(MovesTest, AWaterSlideSteersSlowsAndSinks) {
    Play(WaterWays);
    for (const char* unusable : {"missing", "empty"}) {
        Player().OnWaterSlideEnter(unusable, true, 0);
        EXPECT_EQ(State(), "Ground");
    }
    Player().OnWaterSlideEnter("long", true, 40);
    Player().OnDeathEnter(DeathKind::Drown);
    Stick(1, 0);
    // The 40 passed in counts as 37.5 here. Losing 7.5 a second down to 4 takes about 4.47 s, and
    // the drowning reported meanwhile does not cut it short.
    EXPECT_NEAR(TimeState("WaterSlide"), (37.5f - 4) / 7.5f, Slack);
    EXPECT_EQ(State(), "Air");
    // The distance is the difference of the squared speeds over twice 7.5, about 92.7. Steering
    // has carried him 3 to the side.
    EXPECT_THAT(Feet(), IsNear({3, 5, (37.5f * 37.5f - 4 * 4) / 15}, 0.5f));
}

} // namespace
} // namespace game
