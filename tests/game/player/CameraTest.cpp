/*
 * Checks the player's camera: how it follows, what volumes and cinematics do to it, and how its
 * values appear in a trace. The following tests run once for each of a set of frame rates, so
 * their tolerances have to hold at all of them. The event tests send requests through the player,
 * as a volume would, and read the camera's state machine after each step. The trace test parses
 * the written line back and compares single values.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Trace.h"
#include "game/core/options/Settings.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

using CameraState = PlayerCamera::State;

class FollowingTest : public FrameRatePlayTest {
protected:
    // Distances are measured to the point that the camera follows, not to the player's own
    // position.
    Vector3 Target() const { return Player().CameraTarget->Position(); }
    float Gap() const { return Distance(TheCamera().Position(), Target()); }
};
INSTANTIATE_TEST_SUITE_P(, FollowingTest, EveryFrameRate);

TEST_P(FollowingTest, EachStyleKeepsItsDistanceAndTheRunnerInView) {
    for (const auto& [style, distance] : {std::pair{0, 7.0f}, {1, 5.5f}, {2, 3.0f}}) {
        Relaunch();
        // Written after the relaunch and before Play, so that the stage starts with this style.
        Service<Preferences>().SetInt("CameraType", style);
        Play();
        RunSeconds(1);
        EXPECT_NEAR(Gap(), distance, 0.05f);
        // The distance alone would also fit a camera in front or at the side; this puts it behind
        // the start, below -3.5 for the first style.
        EXPECT_LT(TheCamera().Position().z, -distance / 2);

        Stick(0.5f, 1);
        RunSeconds(3);
        const Vector3 onScreen = TheCamera().Camera->WorldToViewportPoint(Player().BodyCentre());
        // Viewport coordinates run from 0 to 1 across the picture. The depth is set to zero
        // because it differs with the style.
        EXPECT_THAT(onScreen.WithZ(0), IsNear({0.5f, 0.45f, 0}, 0.15f)) << style;
    }
}

TEST_P(FollowingTest, AFastSectionBringsTheCameraInOnlyForTheHighSpeedCharacter) {
    struct Case {
        const char* Character;
        const char* Stage;
        const char* Section;
        float Nearest, Farthest;
    };
    // Both characters run "gvt" E, so the difference there comes from the character alone.
    // "varko_new" keeps the 7 of style 0.
    for (const Case& c : {Case{"varko_fast", "gvt", "E", 2, 3}, {"varko_fast", "hqz", "B", 4, 5.5f},
                          {"varko_new", "gvt", "E", 6.9f, 7.1f}, {"varko_new", "nzx", "A", 6.9f, 7.1f}}) {
        Relaunch();
        Play("[]", {.Character = c.Character, .Stage = c.Stage, .Section = c.Section});
        RunSeconds(0.9f);
        EXPECT_THAT(Gap(), testing::AllOf(testing::Ge(c.Nearest), testing::Le(c.Farthest)))
            << c.Character << " in " << c.Stage << " " << c.Section;
    }
}

TEST_P(FollowingTest, AStageOpensWithTheCameraAtTheHeightThatItWasPlacedAt) {
    Play();
    RunSeconds(1);
    EXPECT_NEAR(TheCamera().Position().y, Player().Position().y + 1.1f, 0.05f);
}

TEST_P(FollowingTest, TheStickOrbitsAndTheTriggerPutsTheCameraBack) {
    Play();
    Hold("Right Stick X");
    RunSeconds(1);
    Release("Right Stick X");
    RunSeconds(1);
    // Angles read from 0 to 360, so a turn of 125 degrees to the negative side shows as 235.
    EXPECT_NEAR(EulerAngles(TheCamera().Rotation()).y, 360 - 125, 2);

    Press("Left Trigger");
    // No further running time is given: the camera has to be back at once, 7 behind its target.
    EXPECT_THAT(TheCamera().Position(), IsNear(Target() + Vector3::Back * 7, 0.05f));
}

// Tilted by the stick and let go, the camera settles back to the height that it started at once the player runs,
// whichever way he runs; the height allowance alone would leave it looking steeply down.
TEST_P(FollowingTest, ATiltedCameraComesBackToItsHeightAsThePlayerRuns) {
    for (const Vector2 run : {Vector2{0, 1}, Vector2{1, 0}, Vector2{1, -0.4f}}) {
        Relaunch();
        Play();
        RunSeconds(0.5f);
        const float rest = TheCamera().Position().y - Target().y;
        Hold("Right Stick Y");
        RunSeconds(1.5f);
        Release("Right Stick Y");
        RunSeconds(0.5f);
        // Without a real tilt first, the check after the run would pass with nothing to correct.
        ASSERT_GT(TheCamera().Position().y - Target().y, rest + 2) << "the stick did not tilt it";

        Stick(run.x, run.y);
        RunSeconds(3);
        EXPECT_NEAR(TheCamera().Position().y - Target().y, rest, 0.4f) << "running " << run.x << ", " << run.y;
    }
}

TEST_P(FollowingTest, AWallNeverComesBetweenCameraAndPlayer) {
    Play(R"([{"name": "Wall", "layer": "PlayerCollision", "position": [2.5, 10, 0],
              "components": [{"type": "BoxCollider", "Size": [1, 20, 100]}]}])");
    // The wall is 1 thick around x 2.5, so its near face is at 2; 1.9 leaves a margin of 0.1.
    const auto isInWall = [&] { return TheCamera().Position().x > 1.9f; };
    Hold("Right Stick X");
    // RunUntil gives false when the time passes without the condition coming true, which is the
    // wanted result here. At its usual distance of 7 the orbiting camera would swing well past the
    // wall.
    EXPECT_FALSE(RunUntil(isInWall, 3));
    Release("Right Stick X");

    // Running along the wall and steering into it leans the view that way.
    Press("Left Trigger");
    Stick(0.4f, 1);
    EXPECT_FALSE(RunUntil(isInWall, 3));
}

TEST_P(FollowingTest, ACarFlungAtTheLensGlancesOffItInsteadOfPassingThrough) {
    Play();
    RunSeconds(0.5f);
    const Vector3 lens = FindComponent<Camera>()->Position(), ahead = TheCamera().Object().Forward();
    // The car starts 12 behind the lens, flying the way the camera looks. It is placed 0.75 lower
    // because its middle is that far above its origin, so the middle is aimed straight at the
    // lens. Without gravity or spin, nothing but a deflection can bend its path.
    const Ref<SceneObject> car = Spawn(Format(R"({{"template": "DefaultPrefabs/Objects/Common/ThrownCar",
        "position": [{}, {}, {}], "overrides": {{"RootMesh": {{"components": [{{"type": "RigidBody", "UseGravity": false,
        "AngularVelocity": [0, 0, 0]}}]}}}}}})", lens.x - 12 * ahead.x, lens.y - 0.75f, lens.z - 12 * ahead.z));
    const Ref<RigidBody> body = car->FindChild("RootMesh")->GetComponent<RigidBody>();
    body->SetVelocity(ahead * 40);
    float nearest = Infinity;
    // At 40 a second the car covers the 12 in 0.3 seconds, so 0.6 takes in the approach and the
    // passing. At 60 frames a second it moves about 0.67 a frame, so a straight pass would be
    // measured within 0.34 of the lens, far below the 1.5 asked for.
    for (float start = Now(); Now() < start + 0.6f;) {
        RunFrames(1);
        nearest = Min(nearest, Distance(lens, body->Object().TransformPoint({0, 0.75f, 0}))); // the middle of the car
    }
    EXPECT_GT(nearest, 1.5f);
}

class CameraEventsTest : public PlayTest {
protected:
    // Returns the request because withdrawing needs that very one, not another with the same
    // values.
    CameraRequest Request(int mode) const {
        auto request = MakeCameraRequest(mode, {10, 5, 0}, {0, 0, 20});
        Player().SetCameraParams(request);
        return request;
    }
    CameraState Doing() const { return TheCamera().CameraState; }
};

TEST_F(CameraEventsTest, EachModeEntersAndLeavesByItsOwnStates) {
    using enum PlayerCamera::State;
    struct Case {
        int Mode;
        CameraState Entry, Exit;
        bool StandsAtPosition;
    };
    Play();
    // Mode 41 is the one case that returns to Normal directly, without a fade.
    for (const Case& event : {Case{1, EventFadeIn, EventFadeOut, false}, Case{3, Event, EventFadeOut, true},
                              Case{4, Event, EventFadeOut, true}, Case{5, Event, EventFadeOut, false},
                              Case{30, EventBFadeIn, EventFadeOut, true}, Case{40, Event, EventCFadeOut, true},
                              Case{41, Event, Normal, true}, Case{42, Event, EventDFadeOut, true},
                              Case{50, EventCFadeIn, EventFadeOut, false}, Case{100, Event, EventFadeOut, false}}) {
        // The second round withdraws at once, in the middle of any fade-in.
        for (const bool waits : {true, false}) {
            SCOPED_TRACE(Format("mode {}, waits {}", event.Mode, waits));
            const CameraRequest request = Request(event.Mode);
            EXPECT_EQ(Doing(), event.Entry);
            if (waits) {
                RunSeconds(0.7f);
                EXPECT_EQ(Doing(), Event);
                // An exact comparison: modes that stand at the requested position must reach it
                // fully, and for the others a position that depends on something else must not
                // coincide with it.
                EXPECT_EQ(TheCamera().Position() == request->Position, event.StandsAtPosition);
            }
            Player().DestroyCameraParams(request);
            EXPECT_EQ(Doing(), event.Exit);
            // Long enough for any of the fades out to finish; the next round relies on starting
            // from Normal.
            RunSeconds(0.7f);
            EXPECT_EQ(Doing(), Normal);
        }
    }
}

TEST_F(CameraEventsTest, OnlyTheStoredRequestCanBeWithdrawnAndNotWhileUncancelable) {
    Play();
    const CameraRequest first = Request(CameraMode::Fixed), second = Request(CameraMode::Fixed);
    // The second request has replaced the first, so withdrawing the first must leave the view
    // alone.
    Player().DestroyCameraParams(first);
    TheCamera().UncancelableEvent = true;
    Player().DestroyCameraParams(second);
    Request(CameraMode::FixedFadeIn);
    // One check covers the three attempts: had either withdrawal worked or the new request been
    // accepted, the camera would have left this state.
    EXPECT_EQ(Doing(), CameraState::Event);
}

TEST_F(CameraEventsTest, ACinematicRunsItsTimeAndHandsTheLensBack) {
    Play();
    TheCamera().PlayCinematic(2.5f, "Varko Transform");
    RunSeconds(1.2f);
    EXPECT_TRUE(TheCamera().IsOnEvent);
    // The player faces along positive z, so a lens looking almost straight down negative z sees
    // him from the front.
    EXPECT_LT(TheCamera().Camera->Forward().z, -0.9f) << "it shows the face";
    RunSeconds(1.4f);
    // 1.2 + 1.4 = 2.6 seconds, just past the cinematic's 2.5.
    EXPECT_EQ(Doing(), CameraState::EventFadeOut);
    RunSeconds(0.7f);
    EXPECT_EQ(Doing(), CameraState::Normal);
    // The lens is an object of its own that a cinematic moves away from the camera; afterwards the
    // two must be together again.
    EXPECT_THAT(TheCamera().Camera->Position(), IsNear(TheCamera().Position(), 0.01f));
}

using TracedStateTest = PlayTest;

TEST_F(TracedStateTest, ATraceReadsTheCameraTheMixerAndOneRopeOfTwo) {
    Play(R"([{"template": "@Rope", "name": "Near", "position": [-5, 4, 10], "components": [{"type": "Rope", "Position": [5, 4, 10]}]},
             {"template": "@Rope", "name": "Far", "position": [-5, 4, 60], "components": [{"type": "Rope", "Position": [5, 4, 90]}]}])");
    Settings::Options().MusicVolume = 0.5f;
    Stick(0, 1);
    RunSeconds(0.5f);
    // A name before the colon picks one of several objects that have the same component.
    const Trace trace({"PlayerCamera.LeftStickY", "AudioManager.MainMixer", "Near:Rope.ThisLength",
                       "Far:Rope.ThisLength", "TubeRenderer.VertexCount"});
    const Document document(trace.Line(), "trace");
    const auto value = [&](Name item) { return document.Root().Require(item).Float(); };
    // The traced value has the opposite sign of the stick, which is pushed fully forward as 1.
    EXPECT_NEAR(value("PlayerCamera.LeftStickY"), -1, 0.01f);
    // The mixer's level is 20 times the natural logarithm of the volume: 20 * ln 0.5 = -13.86.
    EXPECT_NEAR(document.Root().Require("AudioManager.MainMixer").Require("Music").Float(), -13.86f, 0.01f);
    // Straight from end to end, Near spans 10 and Far about 31.6, the root of 10 squared plus 30
    // squared.
    EXPECT_GT(value("Far:Rope.ThisLength"), value("Near:Rope.ThisLength") + 20); // its ends are 20 further apart
    EXPECT_GT(value("TubeRenderer.VertexCount"), 2);
}

} // namespace
} // namespace game
