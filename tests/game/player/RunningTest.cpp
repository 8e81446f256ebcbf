/*
 * Runs characters along flat ground, swept roads, loops and path lanes, and demands that they keep
 * their state, their height and their pace. RoadTest carries the shared work: Build lays a road
 * and an optional lane from one track text, and ExpectCleanRun then steps frame by frame while it
 * measures the player against the same track. Build has to come first, because the other helpers
 * read the Road and Along that it sets. Distances along the road are 5 more than world z on the
 * first level stretch, since the track starts at z -5.
 */
#include "engine/math/Track.h"
#include "game/objects/paths/PathSystem.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

constexpr float TopSpeed = 25;
constexpr float RunUp = 60; ///< units of level road, enough to reach top speed

/// Runs the lead along a road, ten units wide, whose middle stretch is laid from the given pieces.
class RoadTest : public FrameRatePlayTest {
protected:
    /// With `lane`, the settings of a path that covers the middle stretch.
    void Build(std::string_view pieces, std::string_view lane = {}, std::string_view character = "varko_new") {
        // The road is a level run-up, the pieces under test and 60 more level units, so that a run
        // neither starts nor ends inside the tested stretch.
        const std::string track =
            Format(R"({{"start": [0, 0, -5], "pieces": [{{"length": {}}}, {}, {{"length": 60}}]}})", RunUp, pieces);
        // Decoded from the same text as the mesh and the lane, so that the measurements match what
        // is run on. End() reads it, so it must be set before the lane is written.
        Road = Decoded<Asset<Track>>(TheWorld->Assets.AddDocument(track, "road").Root());
        // The leading comma lets the lane follow the road in the object list, or drop out as an
        // empty string. It begins 8 units before the middle stretch and ends 4 after it.
        const std::string path = Format(R"(, {{"template": "@PathSystem", "components": [
            {{"type": "PathLane", "Track": {}, "From": {}, "To": {}, "Width": 8}}, {{"type": "PathSystem", {}}}]}})",
                                        track, RunUp - 8, End() + 4, lane);
        Play(Format(R"([{{"name": "Road", "layer": "PlayerCollision", "components": [{{"type": "MeshCollider", "Mesh":
            {{"shape": "sweep", "track": {}, "profile": [[-5, 0], [5, 0], [5, -1], [-5, -1]]}}}}]}}{}])",
                    track, lane.empty() ? "" : path),
             {.Character = std::string(character), .HasFloor = false});
        // The search for the nearest point starts from here, so a second Build must not begin
        // where the last run ended.
        Along = 0;
    }

    // Takes off the closing level piece that Build adds; the two lengths of 60 have to stay equal.
    float End() const { return Road->Length() - 60; }

    /// Steers as a player would: toward the middle of the road, a little way ahead.
    void FollowRoad() {
        const Vector3 ahead = Road->At(Along + 10).Position - Player().Position();
        // The stick is read relative to the camera, so the direction is turned into camera space.
        // Height is dropped before and after, and the rest is normalized to a full push.
        const Vector3 stick = Normalized(TheCamera().Object().InverseTransformDirection(ahead.WithY(0)).WithY(0));
        Stick(stick.x, stick.z);
    }

    /// Runs over the middle stretch, and expects the feet on the road and no loss of pace all the way.
    void ExpectCleanRun(float speed, bool steers) {
        Stick(0, 1);
        for (float reachedAt = 0; Along < End() + 15;) {
            if (steers) FollowRoad();
            // Running alone does not exceed top speed, so a higher one is set again on each frame,
            // from 20 units before the middle stretch.
            if (speed > TopSpeed && Along > RunUp - 20) Player().CurSpeed = speed;
            RunFrames(1);
            // A narrow window around the last distance keeps the match on the right part of the
            // road where a loop passes close to itself.
            Along = Road->Nearest(Player().Position(), Along - 1, Along + 8);
            // The clock restarts until he is 10 units short of the middle stretch, so the build-up
            // of speed is not counted.
            if (Along < RunUp - 10) reachedAt = Now();
            const Pose road = Road->At(Along);
            ASSERT_TRUE(State().IsAnyOf("Ground", "Path")) << State().Text() << " at " << Along;
            // Height is measured along the road's own up direction, which holds on banks and
            // upside down.
            ASSERT_NEAR(Dot(Player().Position() - road.Position, road.Rotation * Vector3::Up), 0.25f, 0.15f) << Along;
            // Allows nine tenths of the speed and 5 units to spare. At speed 25 and 75 units into
            // the stretch, that is 90 / 22.5 = 4 s.
            ASSERT_LT(Now() - reachedAt, (Max(Along - RunUp, -10.0f) + 15) / (0.9f * speed)) << Along;
            // Ends a run that never gets to the middle stretch, where the clock above would
            // restart for ever.
            ASSERT_LT(Now(), 30);
        }
    }

    Asset<Track> Road;
    float Along = 0; ///< the player's distance along the road
};

using RunnerTest = RoadTest;
INSTANTIATE_TEST_SUITE_P(, RunnerTest, EveryFrameRate);

TEST_P(RunnerTest, SpeedBuildsUpAndFallsOffAtTheTunedRates) {
    Play();
    Stick(0, 1);
    RunSeconds(1);
    EXPECT_NEAR(Player().CurSpeed, 10.5f, 0.4f);
    RunSeconds(2);
    EXPECT_THAT(Velocity(), IsNear({0, 0, TopSpeed}, 0.2f));
    Stick(0, 0);
    RunSeconds(0.2f);
    // Slowing takes 60 units a second off, so 0.2 s brings 25 down to 13. The tolerance is wide
    // because a step may fall on either side of the moment.
    EXPECT_NEAR(Player().CurSpeed, TopSpeed - 0.2f * 1.5f * 40, 2.1f);
    // This push has a length of 0.5, and half a push settles at walking speed.
    Stick(0.4f, 0.3f);
    RunSeconds(2);
    EXPECT_NEAR(Player().CurSpeed, Player().WalkSpeed, 0.2f);
}

TEST_P(RunnerTest, AWallStopsTheRunnerButAVolumeDoesNot) {
    Play(
        R"([{"name": "Volume", "position": [0, 0, 20], "components": [{"type": "BoxCollider", "Size": [9, 9, 1], "IsTrigger": true}]},
             {"name": "Wall", "position": [0, 0, 60], "components": [{"type": "BoxCollider", "Size": [9, 9, 0.2]}]}])");
    Stick(0, 1);
    RunSeconds(4);
    // The wall's near face is at 59.9, and he stops about a third of a unit short of it. Getting
    // there at all means that he ran through the volume at 20.
    EXPECT_THAT(Player().Position(), IsNear({0, 0.25f, 59.55f}, 0.2f));
    EXPECT_EQ(Player().CurSpeed, 0);
}

TEST_P(RunnerTest, HillsAndBankedTurnsAreRunWithoutAHop) {
    for (const float speed : {TopSpeed, 55.0f}) {
        Build(R"({"length": 40, "rise": 8}, {"length": 40, "rise": -12}, {"length": 50, "turn": 45, "bank": 25},
                 {"length": 50, "turn": 45, "bank": -25})");
        ExpectCleanRun(speed, true);
    }
}

TEST_P(RunnerTest, APlainMeshLoopIsRunWithTheStickHeldForward) {
    for (const auto& [radius, speed] : {std::pair{5.0f, TopSpeed}, {10.0f, TopSpeed}, {10.0f, 55.0f}, {16.0f, 80.0f}}) {
        SCOPED_TRACE(Format("radius {} at {}", radius, speed));
        // A pitch of 360 degrees spread over the circumference bends the strip into a circle of
        // this radius: 31.4 units for radius 5.
        const float lap = 2 * Pi * radius;
        Play(
            Format(R"([{{"name": "Drum", "layer": "PlayerCollision", "components": [{{"type": "MeshCollider", "Mesh": {{
            "shape": "sweep", "track": {{"pieces": [{{"length": {}, "pitch": 360}}]}}, "profile": [[-4, 0], [4, 0]],
            "closed": false}}}}]}}])",
                   lap),
            {.Start = {0, 0.05f, 0}, .HasFloor = false});

        // The follow camera would swing round at the top, and the meaning of the stick with it.
        Player().SetCameraParams(MakeCameraRequest(CameraMode::Fixed, {0, radius, -40}, {0, radius, 0}));
        Stick(0, 1);
        const Vector3 axis{0, radius, 0};
        float degrees = 0;
        for (const float start = Now(); degrees < 360;) {
            const Vector3 before = Player().Position() - axis;
            // Set on each frame, so that the climb cannot slow him; the test is about staying on
            // the surface.
            Player().CurSpeed = speed;
            RunFrames(1);
            // Adds up the angle turned about the centre, since a position alone cannot tell the
            // start of the lap from its end.
            degrees += Angle(before, Player().Position() - axis);
            ASSERT_EQ(State(), "Ground") << degrees;
            ASSERT_NEAR(Distance(Player().Position(), axis), radius - 0.25f, 0.1f) << degrees;
            // A lap of radius 10 at speed 25 takes 2.51 s, and 5 percent more is allowed.
            ASSERT_LT(Now() - start, 1.05f * lap / speed) << degrees;
        }
    }
}

using PathsTest = RoadTest;
INSTANTIATE_TEST_SUITE_P(, PathsTest, EveryFrameRate);

TEST_P(PathsTest, ALaneCarriesTheRunnerRoundALoopAndACorkscrew) {
    // The loop is shifted 11 units sideways so that its way out clears its way in. The corkscrew
    // rolls once about its own line over 90 units.
    for (const char* pieces : {R"({"length": 60, "pitch": 360, "shift": 11})", R"({"length": 90, "bank": 360})"}) {
        for (const float speed : {TopSpeed, 80.0f}) {
            SCOPED_TRACE(Format("{} at {}", pieces, speed));
            Build(pieces, R"("CanJumpOff": false)");
            // The stick is just held forward, so the lane alone has to do the turning.
            ExpectCleanRun(speed, false);
            EXPECT_EQ(State(), "Ground");
        }
    }
}

TEST_P(PathsTest, TheRunnerKeepsToOneSideAndJumpsOffOnlyWhereAllowed) {
    for (const bool canJumpOff : {false, true}) {
        Build(R"({"length": 80})", canJumpOff ? R"("CanJumpOff": true)" : R"("CanJumpOff": false)");
        // Two units off the middle is still inside the lane, which is 8 wide.
        Teleport({2, 0, RunUp});
        ASSERT_TRUE(RunUntilState("Path", 0.2f));
        Stick(-1, 0);
        RunSeconds(1.1f);
        // A sideways push must not move him across the lane, yet it still brings him to top speed.
        EXPECT_NEAR(Player().Position().x, 2, 0.01f);
        EXPECT_NEAR(Player().CurSpeed, TopSpeed, 0.5f);
        Stick(0, 0);
        Hold("Button A");
        RunSeconds(0.3f);
        EXPECT_EQ(State(), canJumpOff ? "Jump" : "Path");
        // Let go before the next pass, so that its jump is a new press.
        Release("Button A");
    }
}

// The high-speed form and the board rider have no jump that a path may ask for.
TEST_P(PathsTest, ARiderWithoutAPathJumpStaysOnAPathThatAllowsOne) {
    for (const char* character : {"varko_fast", "snow_board"}) {
        SCOPED_TRACE(character);
        Build(R"({"length": 80})", R"("CanJumpOff": true)", character);
        Teleport({0, 0, RunUp});
        ASSERT_TRUE(RunUntilState("Path", 0.2f));
        Press("Button A");
        RunSeconds(0.3f);
        EXPECT_EQ(State(), "Path");
    }
}

TEST_P(PathsTest, AFastBackwardRunLeavesAtTheStart) {
    Build(R"({"length": 30})", R"("YOffset": 0)");
    Player().Object().SetPose({0, 0.25f, RunUp + 20}, Euler(0, 180, 0));
    ASSERT_TRUE(RunUntilState("Path", 0.2f));
    // Large enough for one step to cover several units, so the start may be overshot. The lane
    // begins at world z 47, and he must be let go there still facing backward.
    Player().PathSpeed = 500;
    ASSERT_TRUE(RunUntilState("Ground", 0.2f));
    EXPECT_LT(Player().Position().z, RunUp - 12);
    EXPECT_THAT(Player().Forward(), IsNear(Vector3::Back, 0.01f));
}

using BrokenPathsTest = PlayTest;

TEST_F(BrokenPathsTest, TakeNobody) {
    // Three ways to have no usable line: no curves, a template's curve given no track, and a
    // Distance of 0. Each path is handed to the player directly and must leave him on the ground.
    Play(R"([{"name": "NoCurves", "components": [{"type": "PathSystem"}]},
             {"template": "@PathSystem", "name": "NoLength"},
             {"template": "@PathSystem", "name": "NoSpacing", "components": [
                {"type": "PathLane", "Track": {"pieces": [{"length": 20}]}}, {"type": "PathSystem", "Distance": 0}]}])");
    for (const auto& path : FindComponents<PathSystem>()) Player().OnPathEnter(*path, false, 0);
    RunFrames(2);
    EXPECT_EQ(State(), "Ground");
}

} // namespace
} // namespace game
