/*
 * Sends the player through springs, panels, boards and rings, and compares the flight with
 * ballistics worked out by hand. A typical test places a launcher at Ahead, runs in until it takes
 * over, reads the state or velocity, then rides out and checks where and how the player is handed
 * back. The LaunchersTest cases repeat at the frame rates of EveryFrameRate, so their results must
 * not depend on the step; the GimmickTest cases run once.
 */
#include "game/objects/launchers/JumpPanel.h"
#include "game/objects/launchers/Spring.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/EffectsBase.h"
#include "tests/game/objects/GimmickTest.h"

namespace game {
namespace {

constexpr Vector3 Ahead{0, 0, 6};

/// The level distance that a locked flight covers until it has sunk by `drop`.
float Range(float speed, float degrees, float straightTime, float drop) {
    // The flight first climbs in a straight line for straightTime, gaining up * straightTime, and
    // then falls under g. arcTime is the later root of up * t - g * t * t / 2 = -(up *
    // straightTime + drop); with no straight part and no drop it is 2 * up / g. A negative drop
    // means landing above the start, so -0.25 ends the arc a quarter unit higher than it began.
    const float up = speed * Sin(degrees * DegreesToRadians), g = GimmickTest::ArcGravity;
    const float arcTime = (up + Sqrt(up * up + 2 * g * (up * straightTime + drop))) / g;
    return speed * Cos(degrees * DegreesToRadians) * (straightTime + arcTime);
}

using LaunchersTest = GimmickRateTest;
INSTANTIATE_TEST_SUITE_P(, LaunchersTest, EveryFrameRate);

TEST_P(LaunchersTest, AnUprightSpringHoldsThePlayerUntilTheTop) {
    Place("Spring", Ahead, R"("Speed": 20, "Timer": 0.5)");
    RunIn();
    EXPECT_EQ(State(), "Spring");
    // Held from the launch on, yet the peak is expected at x = 0: the stick may count only once
    // the fall begins. The landing more than 2 units from the spring shows that it does count
    // then.
    Stick(1, 0);
    ASSERT_TRUE(RunUntil([&] { return Velocity().y < 0; }));
    // The start height, plus 20 * 0.5 = 10 units of straight climb, plus the ballistic rise of
    // speed squared over twice the gravity.
    EXPECT_THAT(Player().Position(), IsNear({0, 0.7f + 20 * 0.5f + 20 * 20 / (2 * FreeGravity), Ahead.z}, 0.7f));
    RideOut();
    EXPECT_EQ(State(), "Ground");
    EXPECT_GT(Distance(Player().Position(), Ahead), 2);
}

TEST_P(LaunchersTest, LockedFlightsIgnoreTheStickAndLandWhereTheirArcEnds) {
    // Reach is measured along z from the launcher. A panel's angle is its YOffset, and the third
    // row expects the straight part to last three tenths of the Timer, 0.15 seconds instead of
    // 0.5. The leading 0.5f of some rows shifts the start of the flight forward.
    const struct {
        const char *Kind, *Fields, *Keys;
        float Reach;
    } flights[] = {
        {"Spring", R"("Speed": 20, "Timer": 0.5)", R"("rotation": [-45, 0, 0])", 0.5f + Range(20, 45, 0.5f, 0)},
        {"JumpPanel", R"("Speed": 30, "YOffset": 30, "UseTimerToExit": true)", "", Range(30, 30, 0, -0.25f)},
        {"JumpPanel", R"("Speed": 20, "Timer": 0.5, "YOffset": 60)", "", Range(20, 60, 0.3f * 0.5f, -0.25f)},
        {"JumpBoard", R"("Speed": 30, "Timer": 0.5)", "", 0.5f + Range(30, 20, 0.5f, 0)},
        {"Common_DashRing", R"("Speed": 40, "Timer": 0.5)", R"("rotation": [-10, 0, 0])", Range(40, 10, 0.5f, -0.75f)},
    };
    for (const auto& flight : flights) {
        SCOPED_TRACE(Format("{} {}", flight.Kind, flight.Fields));
        Place(flight.Kind, Ahead, flight.Fields, flight.Keys);
        RunIn();
        Stick(1, 0);
        RideOut();
        EXPECT_EQ(State(), "Ground");
        EXPECT_NEAR(Player().Position().z, Ahead.z + flight.Reach, 2);
        // The stick was pushed right for the whole flight, so any steering would show up as x.
        EXPECT_NEAR(Player().Position().x, 0, 0.2f);
    }
}

// The target lies about 30.6 units from the first spring (24 across, 19 up), which takes roughly a
// second at speed 30. After 1.1 seconds the second spring must therefore be the holder.
TEST_P(LaunchersTest, AimedSpringsFormAChain) {
    Play(R"([{"template": "@Spring", "position": [0, 0, 6], "components": [
                {"type": "Spring", "SpringMode": "FixedTarget", "TargetPosition": [24, 19, 6], "Speed": 30, "Timer": 1}]},
              {"template": "@Spring", "name": "Second", "position": [24, 18.5, 6]}])");
    RunIn();
    RunSeconds(1.1f);
    EXPECT_TRUE(Player().StateMachine->Current().Holder == The<Spring>("Second"));
    EXPECT_THAT(Player().Forward(), IsNear(Vector3::Right, 0.01f)) << "an upright spring leaves the heading alone";
}

TEST_F(GimmickTest, ASpringChoosesItsFlightByTargetAndSteepness) {
    using enum Spring::FlightMode;
    // Measured from the spring, the targets are 10 or 30 units ahead. The near one expects
    // spring_c and the far one spring_a, both at 45 degrees, until UseTimerToRelease turns the far
    // one into spring_b. FixedTarget aims straight at the target instead: 0.95 is about the launch
    // height, so that flight is level and counts as spring_b, while an upright one is spring_c.
    const struct {
        const char* Fields;
        Spring::FlightMode Mode;
        Vector3 Direction;
    } springs[] = {
        {R"("UseTimerToExit": true)", spring_b, Vector3::Up},
        {R"("SpringMode": "FixedTarget")", spring_c, Vector3::Up},
        {R"("TargetPosition": [0, 0.95, 16])", spring_c, Normalized({0, 1, 1})},
        {R"("TargetPosition": [0, 0.95, 16], "SpringMode": "FixedTarget")", spring_b, Vector3::Forward},
        {R"("TargetPosition": [0, 0.95, 36])", spring_a, Normalized({0, 1, 1})},
        {R"("TargetPosition": [0, 0.95, 36], "UseTimerToRelease": true)", spring_b, Normalized({0, 1, 1})},
    };
    for (const auto& spring : springs) {
        SCOPED_TRACE(spring.Fields);
        Place("Spring", Ahead, spring.Fields);
        RunIn();
        RunFrames(1);
        EXPECT_EQ(The<Spring>()->LaunchAnimMode, spring.Mode);
        EXPECT_THAT(Normalized(Velocity()), IsNear(spring.Direction, 0.01f));
    }
}

// The two springs differ in nothing but the flag that ends the flight, so the flag alone decides
// whether speed 60 is cut down to TopSpeed.
TEST_F(GimmickTest, TimedReleasesCapTheSpeedUnlessTheyEndAStraightFlight) {
    const struct {
        const char *Kind, *Fields;
        bool IsCapped;
    } releases[] = {{"Spring", R"("Speed": 60, "Timer": 0.5, "UseTimerToExit": true)", true},
                    {"Spring", R"("Speed": 60, "Timer": 0.5, "UseTimerToRelease": true)", false},
                    {"Common_RainbowRing", R"("Speed": 60, "Timer": 0.5, "Inclination": 40)", true}};
    for (const auto& release : releases) {
        SCOPED_TRACE(release.Fields);
        Place(release.Kind, Ahead, release.Fields, R"("rotation": [-30, 0, 0])");
        RunIn();
        // 0.4 seconds lies just before the Timer of 0.5 and the further 0.15 just after it, which
        // pins the release between the two.
        RunSeconds(0.4f);
        EXPECT_TRUE(Player().LockControls);
        RunSeconds(0.15f);
        EXPECT_FALSE(Player().LockControls);
        // Comparing the two booleans tests both directions: an uncapped release has to be faster
        // than TopSpeed, not merely allowed to be.
        EXPECT_EQ(Player().CurSpeed <= Player().TopSpeed, release.IsCapped);
    }
}

// The spring throws at 45 degrees toward a wall whose near face is at z = 19.5 and which is 40
// high. Being handed back in "Air" rather than on the ground shows that the wall cut the flight
// short.
TEST_F(GimmickTest, AWallEndsAFlightAndAMotionlessSpringLetsGo) {
    Play(R"([{"template": "@Spring", "position": [0, 0, 6], "rotation": [-45, 0, 0]},
              {"layer": "PlayerCollision", "position": [0, 20, 20], "components": [{"type": "BoxCollider", "Size": [9, 40, 1]}]}])");
    RunIn();
    RideOut();
    EXPECT_EQ(State(), "Air");

    // With no speed and no time there is no flight to finish, so this guards against the player
    // being held forever.
    Place("Spring", Ahead, R"("Speed": 0, "Timer": 0)");
    RunIn();
    RideOut();
    EXPECT_EQ(State(), "Ground");
}

// A free fall that comes down on the very edge of a ledge, beside the reach of the ground probe, slides off it along
// the edge at the speed of the fall, as a jump's fall does, rather than balancing there while the contact creeps out.
TEST_F(GimmickTest, AFreeFallSlidesOffTheEdgeOfALedge) {
    // Both follow from the box below: its centre at y = 2 and x = -2.005 with a size of 4 puts the
    // top at 4 and the right side at -0.005.
    constexpr float top = 4, edge = -0.005f; // of the ledge, which lies toward -x
    Play(R"([{"template": "@Spring", "position": [0, 0, 6], "components": [{"type": "Spring", "Speed": 20, "Timer": 0.25}]},
              {"layer": "PlayerCollision", "position": [-2.005, 2, 20], "components": [{"type": "BoxCollider", "Size": [4, 4, 4]}]}])");
    RunIn();
    ASSERT_TRUE(RunUntil([&] { return Velocity().y < 0; }));
    // Moved while already falling, so the Spring state goes on: the centre is 0.005 outside the
    // edge and 0.3 above the top.
    Teleport({0, top + 0.3f, 20});
    RunSeconds(0.3f);
    EXPECT_EQ(State(), "Spring");
    EXPECT_LT(Player().Position().y, top) << "still on the edge";
    EXPECT_GT(Player().Position().x, edge + 0.25f) << "the body's round is 0.25 wide";
}

TEST_P(LaunchersTest, AWideSpringLiftsFromWhereItIsTouched) {
    // The pad's centre is 3 units to the side of the runner's path. The peak is still expected at
    // x = 0, so the lift must not pull the player toward the centre.
    Place("Widespring", Ahead.WithX(3), R"("Speed": 20, "Timer": 0.25)");
    RunIn();
    EXPECT_EQ(State(), "WideSpring");
    ASSERT_TRUE(RunUntil([&] { return Velocity().y < 0; }));
    EXPECT_THAT(Player().Position(), IsNear({0, 0.5f + 20 * 0.25f + 20 * 20 / (2 * FreeGravity), 5}, 0.7f));
    // Steers the fall backward, since a straight drop would come down on the pad again.
    Stick(0, -1);
    RideOut();
    EXPECT_EQ(State(), "Ground");
}

TEST_F(GimmickTest, TheBoardsRiderCanSteerOffAnUprightSpring) {
    // Starts 2 units above the origin, where the springs are placed, so the rider drops onto them
    // without a run-in.
    Setting = {.Character = "snow_board", .Start = {0, 2, 0}};
    for (const char* spring : {"Spring", "Widespring"}) {
        Place(spring, Vector3::Zero);
        ASSERT_TRUE(RunUntil([&] { return IsTakenOver(); }));
        Stick(0, 1);
        EXPECT_TRUE(RunUntilState("Ground")) << spring;
        // The stick keeps its value between turns of the loop, and the next spring needs a rider
        // who drops straight down.
        Stick(0, 0);
    }
}

TEST_F(GimmickTest, AJumpPanelTiltsItselfAndChoosesItsFlight) {
    using enum JumpPanel::FlightMode;
    // Rise is the sine of the tilt, so a YOffset of 30 gives 0.5 and 40 gives 0.643. The targets
    // at z = 55 and 57 lie 49 and 51 units from the panel, so the change from jumppanel_a to
    // jumppanel_c falls between these distances. The last row has no YOffset and must tilt by its
    // target alone.
    const struct {
        const char* Fields;
        float Rise;
        JumpPanel::FlightMode Mode;
        bool FallsFree;
    } panels[] = {
        {R"("YOffset": 30)", 0.5f, jumppanel_b, true},
        {R"("YOffset": 60)", 0.866f, jumppanel_d, false},
        {R"("YOffset": 40, "TargetPosition": [0, 0, 55])", 0.643f, jumppanel_a, false},
        {R"("YOffset": 40, "TargetPosition": [0, 0, 57])", 0.643f, jumppanel_c, true},
        {R"("TargetPosition": [0, 6, 14])", 0.6f / Length(Vector3{0, 0.6f, 1}), jumppanel_a, false},
    };
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.Fields);
        Place("JumpPanel", Ahead, panel.Fields);
        EXPECT_NEAR(The<JumpPanel>()->Forward().y, panel.Rise, 0.001f);
        RunIn();
        EXPECT_EQ(The<JumpPanel>()->LaunchAnimMode, panel.Mode);
        // A sinking speed of 3 is safely past the top, where a flight that falls free must have
        // given the controls back and a locked one must not.
        ASSERT_TRUE(RunUntil([&] { return Velocity().y < -3; }));
        EXPECT_EQ(Player().LockControls, !panel.FallsFree);
        RideOut();
        EXPECT_EQ(State(), "Ground");
    }
}

TEST_P(LaunchersTest, ARainbowRingPaysAndThrowsOnce) {
    Place("Common_RainbowRing", Ahead.WithY(1), R"("Inclination": 40, "Speed": 20, "Timer": 2, "LockTimer": 1)");
    RunIn();
    RunSeconds(0.9f);
    // These are 20 * sin 30 and 20 * cos 30 degrees, so an Inclination of 40 is expected to throw
    // at 30. At 0.9 seconds the LockTimer of 1 has not run out, and the velocity is still
    // constant.
    EXPECT_THAT(Velocity(), IsNear({0, 10, 17.32f}, 0.01f));
    RideOut();
    EXPECT_EQ(State(), "Ground");
    // A second pass through the same ring must neither take the player over nor pay again, so the
    // score stays at a single 1000.
    Visit(Ahead);
    EXPECT_FALSE(IsTakenOver());
    EXPECT_EQ(Attempt().score, 1000);
}

TEST_P(LaunchersTest, DashPanelsTurnTheRunnerAndHoldTheirSpeed) {
    // Result is the speed really given: DashPanel1 is set to 20 but must still deliver 30. The
    // panels are turned by 90 degrees, so it shows up along +x.
    const struct {
        const char* Kind;
        float Speed, Result;
    } panels[] = {{"DashPanel", 40, 40}, {"DashPanel1", 20, 30}, {"SplineEMC", 100, 100}};
    for (const auto& panel : panels) {
        SCOPED_TRACE(panel.Kind);
        Place(panel.Kind, Ahead, Format(R"("Speed": {}, "Timer": 1)", panel.Speed), R"("rotation": [0, 90, 0])");
        RunIn();
        RunSeconds(0.3f);
        EXPECT_THAT(Velocity(), IsNear({panel.Result, 0, 0}, 0.1f));
        RideOut();
        EXPECT_EQ(State(), "Ground");
        // The ride covers about 0.53 seconds' worth of the speed, although the Timer is 1: 40
        // gives 21.2, within 1.6.
        EXPECT_NEAR(Player().Position().x, panel.Result * 0.53f, panel.Result * 0.04f);
    }
    // Outside the loop on purpose: it reads the position left by the SplineEMC row alone.
    EXPECT_NEAR(Player().Position().z, Ahead.z, 0.5f) << "the last one centres the runner";
}

// The panels stand at z = 6 and z = 21. At 50 or more the gap takes at most 0.3 seconds, so after
// 0.6 the second panel has acted too, and the expected speed is 1.25 * 50 = 62.5. The player must
// come out still rolling, with the roll effect of the pads switched off.
TEST_F(GimmickTest, ASpinDashRollsFromPanelToPanel) {
    Play(R"([{"template": "@DashPanel", "position": [0, 0, 6], "row": {"count": 2, "step": [0, 0, 15]},
               "components": [{"type": "DashPanel", "Speed": 50}]}])");
    Hold("Button X");
    RunSeconds(0.8f);
    Release("Button X");
    ASSERT_TRUE(RunUntilState("DashPanel"));
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(Player().CurSpeed, 62.5f);
    RideOut();
    EXPECT_EQ(State(), "SpinDash");
    EXPECT_FALSE(Player().PlayerManager->FXBase->DashPadRoll);
}

// The first panel drives the runner into a wall whose near face is at z = 15.5. The second sits on
// a rail and faces backward, so it must reverse GrindDir and set the speed without taking the
// rider off the rail.
TEST_F(GimmickTest, ADashIntoAWallHurtsAndOneOnARailTurnsTheRider) {
    Play(R"([{"template": "@DashPanel", "position": [0, 0, 6]},
              {"layer": "PlayerCollision", "position": [0, 2, 16], "components": [{"type": "BoxCollider", "Size": [9, 4, 1]}]}])");
    RunIn();
    RideOut();
    EXPECT_EQ(State(), "Hurt");

    Play(
        R"([{"template": "@Rail", "components": [{"type": "BezierCurve", "Track": {"points": [[0, 0.4, 5], [0, 0.4, 90]]}}]},
              {"template": "@DashPanel", "position": [0, 0.4, 60], "rotation": [0, 180, 0], "components": [{"type": "DashPanel", "Speed": 35}]}])");
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Player().GrindDir < 0; }));
    EXPECT_EQ(State(), "Grinding");
    EXPECT_NEAR(Player().GrindSpeed, 35, 1);
}

TEST_F(GimmickTest, ASplinterStartsAChainTowardItsTarget) {
    Place("JumpSplinter", Ahead, R"("TargetPos": [20, 2, 10])");
    RunIn();
    EXPECT_EQ(State(), "ChainJump");
    RunSeconds(0.3f);
    // The jump has to be asked for: the button is pressed during the hold, and only then is the
    // player expected near the target at x = 20.
    Press("Button A");
    EXPECT_TRUE(RunUntil([&] { return Player().Position().x > 15; }, 2));
}

TEST_F(GimmickTest, EveryFormIsLaunchedAndHandedBack) {
    for (const char* character :
         {"varko_fast", "snow_board", "princess", "metal_varko", "umbrek", "veska", "quellis", "ironel"}) {
        for (const char* kind : {"Spring", "Widespring", "JumpPanel", "Common_DashRing", "Bungee", "DashPanel"}) {
            SCOPED_TRACE(Format("{} on {}", character, kind));
            // The fixed name "It" lets the collider be found below whatever the template is
            // called.
            Play(Format(R"([{{"template": "@{}", "name": "It", "position": [0, 0, 9]}}])", kind),
                 {.Character = character});
            Teleport({0, 0, 9});
            ASSERT_TRUE(RunUntil([&] { return IsTakenOver(); }, 1));
            The<Collider>("It")->SetEnabled(false); // or an upright spring would throw again and again
            RideOut();
            EXPECT_FALSE(Player().IsDead);
            EXPECT_NEAR(Player().Position().y, PlayerBase::StandingHeight, 0.1f);
            // Only the snow_board form may come back on its board, and not from a DashPanel. kind
            // is a plain char pointer, so comparing it with the literal directly would compare
            // addresses instead of text.
            EXPECT_EQ(Player().IsOnBoard(), Player().Is(PlayerBase::Prefab::snow_board) && Name(kind) != "DashPanel");
        }
    }
}

} // namespace
} // namespace game
