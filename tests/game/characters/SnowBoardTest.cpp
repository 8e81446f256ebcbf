/*
 * Rides a snowboard over slopes, lips, ramps, rails and walls, and checks its speeds, jumps and
 * states against worked figures. The fixture starts a scene in one of two ways: Ride gives a speed
 * along z right after Play, and RideSlope sets off from rest on a long mesh. A jump is made by
 * holding A and letting go, which JumpAfter does by a count of frames, since the charge grows by
 * the frame. The tests then let time pass and read the rider, or the board object itself once the
 * two can part.
 */
#include "game/characters/board/SnowBoard.h"

#include "engine/render/effects/ParticleSystem.h"
#include "tests/game/characters/ControllerTest.h"

namespace game {
namespace {

class SnowBoardTest : public ControllerTest {
public:
    SnowBoard& Rider() const { return PlayerAs<SnowBoard>(); }
    float Speed() const { return Length(Velocity()); }

    /// On level ground, at this speed.
    void Ride(std::string_view objects, float speed) {
        Play(objects, {.Character = "snow_board"});
        // Set after Play, which is what brings in the rider whose speed this is.
        Rider().Speed = {0, 0, speed};
    }

    /// From rest, on a wide mesh that falls by 15 degrees, and further on over bumps.
    void RideSlope() {
        // The track starts 10 units up the slope from the origin, as 10 * sin 15 is 2.588 and 10 *
        // cos 15 is 9.659, so the surface passes through the origin. The bumps pitch by -12, 22
        // and -10, which adds up to 0 and leaves the last 300 units at 15 degrees again.
        Play(R"([{"layer": "PlayerCollision", "tag": "Snow", "components": [{"type": "MeshCollider", "Mesh":
            {"shape": "sweep", "profile": [[-150, 0], [-3, 0], [3, 0], [150, 0]], "closed": false,
             "track": {"start": [0, 2.588, -9.659], "rotation": [15, 0, 0], "pieces": [{"length": 90},
               {"length": 40, "pitch": -12}, {"length": 40, "pitch": 22}, {"length": 40, "pitch": -10}, {"length": 300}]}}}]}])",
             {.Character = "snow_board_rqf", .HasFloor = false, .Stage = "rqf"});
    }

    /// Crouches for so many frames, and lets go.
    void JumpAfter(int frames) {
        Hold(A);
        RunFrames(frames);
        Release(A);
        // The jump happens on the frame that sees the button up, so callers can read the state at
        // once.
        RunFrames(1);
    }
};
INSTANTIATE_TEST_SUITE_P(, SnowBoardTest, EveryFrameRate);

TEST_P(SnowBoardTest, GainsSpeedDownAMeshSlopeUpToItsLimit) {
    RideSlope();
    EXPECT_EQ(Rider().BoardType, SnowBoard::Type::Snow);
    EXPECT_FALSE(Player().HUD->UseGauge);
    const float before = Speed();
    RunSeconds(1);
    // The pull along the slope is 36 * sin 15, a gain of about 9.3 in the first second.
    EXPECT_NEAR(Speed() - before, 36 * Sin(15 * DegreesToRadians), 0.4f);

    RunSeconds(2.5f);
    // At 9.3 a second the limit of 27.5 is reached after about 3 seconds, before this check
    // starts. For 7 more seconds, bumps included, the board must neither leave the ground nor
    // stray from that speed by more than 0.7.
    EXPECT_FALSE(RunUntil([&] { return State() != "Ground" || Abs(Speed() - 27.5f) > 0.7f; }, 7)) << Speed();
    EXPECT_NEAR(Feet().x, 0, 0.1f);
}

// Downhill the board probes a little backward, so that just past a sheer lip it finds the wall below.
TEST_P(SnowBoardTest, KeepsItsSpeedOverALip) {
    for (int trial = 0; trial < 20; ++trial) {
        // Twenty lips from z 12 to 12.57 meet the board at different points of its step, which is
        // 0.4 at 60 frames a second.
        const float lip = 12 + trial * 0.03f;
        Play(
            Format(
                R"([{{"layer": "PlayerCollision", "components": [{{"type": "MeshCollider", "Mesh": {{"shape": "extrusion",
            "depth": 20, "rotation": [0, -90, 0], "profile": [[-8, 2], [{0}, {1}], [{0}, -20], [-8, -20]]}}}}]}}])",
                lip, lip / -4),
            {.Character = "snow_board", .HasFloor = false});
        // Falls 6 for 24 forward, the same 1 in 4 as the profile, so the ride starts along the
        // surface. At this speed 3 past the lip takes about 0.65 seconds; a board stopped at the
        // wall would miss the limit of 1.
        Rider().Speed = {0, -6, 24};
        ASSERT_TRUE(RunUntil([&] { return Feet().z > lip + 3; }, 1)) << lip;
    }
}

TEST_P(SnowBoardTest, CarvesEitherWayAndMoreGentlyInACrouch) {
    const auto turnOf = [&](float side, bool crouches) {
        // The stick of the last ride is let go for a frame, so that it does not steer the next
        // one.
        Stick(0, 0);
        RunFrames(1);
        RideSlope();
        Hold(A, crouches);
        RunSeconds(3);
        Stick(side, 0);
        EXPECT_FALSE(RunUntil([&] { return State() != "Ground"; }, 0.3f));
        // Multiplying by the side makes a carve to the left count as positive too.
        EXPECT_GT(Velocity().x * side, 3) << "the edges turn the motion after the board";
        EXPECT_GT(Speed(), 22);
        return Player().Forward().x;
    };
    const float right = turnOf(1, false);
    EXPECT_NEAR(turnOf(-1, false), -right, 0.05f);
    EXPECT_LT(turnOf(1, true), right - 0.1f);
}

TEST_P(SnowBoardTest, ACrouchChargesTheJumpFrameByFrame) {
    // The launch speed starts at 6.39 and gains 0.3 a frame: 4 frames give 7.59 and a height of
    // 7.59 * 7.59 / 50, about 1.15. The top of 12.78 is reached after about 21 frames, so 40 show
    // that the charge stops there.
    for (const auto& [frames, rise] : {std::pair{4, 6.39f + 4 * 0.3f}, {40, 12.78f}}) {
        Ride("[]", 20);
        JumpAfter(frames);
        EXPECT_EQ(State(), "Jump");
        EXPECT_NEAR(PeakOfFlight(), rise * rise / 50, 0.15f);
        EXPECT_GT(Velocity().z, 15);
    }
}

TEST_P(SnowBoardTest, AJumpOnARampIsALaunchAndOnePastItIsNot) {
    constexpr const char* Ramp = R"([{"template": "@SnowBoardJump", "position": [0, 0, 40],
        "components": [{"type": "SnowBoardJump", "Power": 10, "Pitch": 16, "Time": 0.5, "Rate": 0.5, "BPower_Rate": 1}]}])";
    for (const bool isFullyCharged : {false, true}) {
        Ride(Ramp, 25);
        Hold(A, isFullyCharged);
        // The launch depends on letting go while on the ramp, hence the wait for the flag.
        ASSERT_TRUE(RunUntil([&] { return Rider().IsOnRamp; }));
        JumpAfter(1);
        ASSERT_EQ(State(), "RampJump");
        RunSeconds(0.4f);
        EXPECT_THAT(Velocity(), IsNear({0, 8, 20}, 0.01f));

        // From 4 up, at a rise of 8, the fall takes 0.97 seconds.
        EXPECT_NEAR(PeakOfFlight(), 4 + 8 * 8 / 50.0f, 0.3f);
        // A full charge keeps 0.95 * 20 = 19 forward. Without it the speed decays at a rate of 0.5
        // over 0.97 seconds, to about 11.7.
        EXPECT_NEAR(Velocity().z, 0.95f * 20 * (isFullyCharged ? 1 : std::exp(-0.5f * 0.97f)), 0.5f);
    }

    Ride(Ramp, 25);
    ASSERT_TRUE(RunUntil([&] { return Feet().z > 50; }));
    JumpAfter(1);
    EXPECT_EQ(State(), "Jump");
}

TEST_P(SnowBoardTest, ADashPushesOffFromRestOnceASecond) {
    Ride("[]", 0);
    RunSeconds(1);
    Press(X);
    RunSeconds(0.2f);
    // The push comes between 0.2 and 0.4 seconds after the press, not with it.
    EXPECT_EQ(Speed(), 0);
    RunSeconds(0.2f);
    EXPECT_NEAR(Velocity().z, 0.75f * 27.5f, 0.2f);

    ASSERT_TRUE(RunUntil([&] { return !Rider().Dash; }));
    // The flag has just dropped, yet a new press must do nothing until the full second is over.
    Press(X);
    EXPECT_FALSE(Rider().Dash);
}

TEST_P(SnowBoardTest, AWallThrowsAFastBoardBackAndNudgesASlowOne) {
    Ride(WallAhead, 25);
    ASSERT_TRUE(RunUntilState("Hurt"));
    EXPECT_NEAR(Velocity().z, -0.25f * 24, 0.3f);
    EXPECT_NEAR(TimeState("Hurt"), 0.65f, Slack);
    RunSeconds(0.1f);
    EXPECT_FALSE(Player().LockControls);

    Ride(WallAhead, 15);
    // At 15 the board is only turned back: it stays in Ground and drifts off at 2.5 a second, 1.25
    // in the half second below.
    ASSERT_TRUE(RunUntil([&] { return Velocity().z < 0; }));
    EXPECT_EQ(State(), "Ground");
    RunSeconds(0.5f);
    EXPECT_NEAR(Feet().z, 39.75f - 2.5f * 0.5f, 0.3f);
}

TEST_P(SnowBoardTest, LeavesARailByHisOwnJump) {
    Ride(R"([{"template": "@Rail", "components": [
        {"type": "BezierCurve", "Track": {"start": [0, 0.4, 10], "pieces": [{"length": 200}]}}]}])",
         20);
    ASSERT_TRUE(RunUntilState("Grinding"));
    RunSeconds(1);
    // More than the 21 frames or so that a full charge takes, so the rise is close to 12.78.
    JumpAfter(25);
    EXPECT_EQ(State(), "Jump");
    EXPECT_GT(Velocity().y, 11.5f);
    EXPECT_GT(Velocity().z, 20);
}

TEST_P(SnowBoardTest, AHitCostsTheRingsAndWithoutThemTheBoardFliesOn) {
    Ride("[]", 20);
    Attempt().rings = 5;
    RunFrames(2);
    Player().OnHurtEnter(HurtKind::Enemy);
    EXPECT_EQ(Attempt().rings, 0);
    EXPECT_NEAR(TimeState("HurtBoard"), 0.9f, Slack);

    // Kept before the fatal hit, because the board then goes on without its rider.
    const auto board = Rider().Board;
    Attempt().rings = 0;
    // Without this the immunity from the first hit would swallow the second.
    Player().ImmunityTime = 0;
    Player().OnHurtEnter(HurtKind::Enemy);
    RunSeconds(1);
    EXPECT_EQ(State(), "Death");
    EXPECT_GT(board->Position().z, Feet().z + 8);
    EXPECT_GT(board->Position().y, -0.1f);
}

TEST_P(SnowBoardTest, ADashPanelTakesTheBoardWhoseSprayEndsWithItsRider) {
    Ride(R"([{"template": "@DashPanel", "position": [0, 0, 10]}])", 20);
    const auto spray = Rider().Board->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(RunUntilState("DashPanel"));
    EXPECT_FALSE(Player().IsOnBoard());
    ASSERT_TRUE(RunUntilState("Ground"));
    RunFrames(2);
    EXPECT_TRUE(spray->Emitting);

    // Taking away the player with the HUD and the camera must stop the spray but not destroy it at
    // once, as it is still read two frames later.
    for (const Ref<SceneObject> part : {&Player().HUD->Object(), &Player().Object(), &TheCamera().Object()})
        Destroy(part);
    RunFrames(2);
    EXPECT_FALSE(spray->Emitting);
}

TEST_P(SnowBoardTest, AnIndicatorShowsItsArrowForASecond) {
    Ride(R"([{"template": "@BoardRampIndicator", "position": [0, 0, 10],
              "components": [{"type": "BoardRampIndicator", "Color": "Red"}]}])",
         20);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindObject("Red")); }));
    const float start = Now();
    ASSERT_TRUE(RunUntil([] { return !FindObject("Red"); }));
    EXPECT_NEAR(Now() - start, 1, Slack);
}

} // namespace
} // namespace game
