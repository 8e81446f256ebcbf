/*
 * Checks what the player swings on or is flung from: poles, ropes, vines and chains. A test gets
 * the player into the object's state by a jump or a fall, waits for the object's CanJump window
 * where it has one, presses the button, and compares the flight with the power, angle and timing
 * from the stage. Where a stage has two such objects, the one left behind must not act on the
 * player any more. All but the cord's mesh test run at each frame rate.
 */
#include "engine/render/MeshRenderer.h"
#include "game/objects/swings/ChainJump.h"
#include "game/objects/swings/Pole.h"
#include "game/objects/swings/Rope.h"
#include "game/objects/swings/Tarzan.h"
#include "game/objects/swings/TubeRenderer.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

class SwingsTest : public FrameRatePlayTest {
public:
    /// Runs and jumps along +z until the player is in that state.
    [[nodiscard]] bool JumpInto(Name state) {
        // The button stays down until the state is reached. Then button and stick are let go, and
        // one frame passes, so that the test's next press counts as new and nothing steers the
        // player.
        Stick(0, 1);
        Hold("Button A");
        const bool arrived = RunUntilState(state, 2);
        Release("Button A");
        Stick(0, 0);
        RunFrames(1);
        return arrived;
    }

    /// Drops the player from there, and waits for that state.
    [[nodiscard]] bool FallInto(Name state, Vector3 feet) {
        Teleport(feet);
        return RunUntilState(state, 2);
    }

    /// The highest that the player gets before starting to fall.
    float RiseToPeak() {
        // Waits for the rise first, so a player who is still falling from the last throw is not
        // taken for one who has just passed the peak.
        EXPECT_TRUE(RunUntil([&] { return Velocity().y > 0; }));
        EXPECT_TRUE(RunUntil([&] { return Velocity().y < 0; }));
        return Player().Position().y;
    }
};
INSTANTIATE_TEST_SUITE_P(, SwingsTest, EveryFrameRate);

// Poles

constexpr auto TwoPoles = R"([
    {"template": "@Pole", "name": "A", "position": [-2.5, 3, 2],
     "components": [{"type": "Pole", "Power": 20, "Pitch": 30, "Out_Time": 9}]},
    {"template": "@Pole", "name": "B", "position": [-52.5, 3, 2]}])";

TEST_P(SwingsTest, APoleFlingsStraightAndThenInAnArc) {
    Play(TwoPoles);
    ASSERT_TRUE(JumpInto("Pole"));
    Press("Button A"); // too early to count
    ASSERT_TRUE(RunUntil([&] { return The<Pole>("A")->CanJump; }));
    EXPECT_THAT(Player().Position(), IsNear({0, 2.75f, 2}, 0.01f));

    Press("Button A");
    RunSeconds(0.5f);
    // A power of 20 at a pitch of 30 degrees gives 20 * 0.5 = 10 up and 20 * 0.866 = 17.32 ahead.
    // Both are unchanged after half a second, as gravity does not act on this first, straight
    // part.
    EXPECT_THAT(Velocity(), IsNear({0, 10, 17.32f}, 0.01f));
    EXPECT_FALSE(The<Pole>("A")->PoleSign->IsActive());
    // Half a second at 10 upward, and 10 squared over 50 more. From there it falls 9.5 in 0.87 seconds.
    EXPECT_NEAR(RiseToPeak(), 2.75f + 5 + 2, 0.3f);
    ASSERT_TRUE(RunUntilState("Ground"));
    // The forward speed holds for the whole flight: 0.5 seconds straight, 0.4 to the peak and 0.87
    // down make 1.77 seconds, or about 30.7 units from z 2.
    EXPECT_THAT(Player().Position(), IsNear({0, 0.25f, 2 + 17.32f * (0.5f + 0.4f + 0.87f)}, 1));
}

TEST_P(SwingsTest, AMistimedPressDropsOffAndAPoleLeftBehindKeepsOutOfIt) {
    Play(TwoPoles);
    const Pole &first = *The<Pole>("A"), &second = *The<Pole>("B");
    ASSERT_TRUE(JumpInto("Pole"));
    ASSERT_TRUE(RunUntil([&] { return first.CanJump; }));
    // Lets the window open and close again, so that the press comes too late.
    ASSERT_TRUE(RunUntil([&] { return !first.CanJump; }));
    Hold("Button A");
    RunFrames(1);
    Release("Button A");
    EXPECT_EQ(State(), "Air");
    // A late press is a plain drop: a hop of 12 and half the top speed, without the pole's power.
    EXPECT_FLOAT_EQ(Velocity().y, 12);
    EXPECT_FLOAT_EQ(Player().CurSpeed, Player().TopSpeed / 2);
    ASSERT_TRUE(RunUntilState("Ground"));

    ASSERT_TRUE(FallInto("Pole", {-50, 5, 2}));
    ASSERT_TRUE(RunUntil([&] { return second.CanJump; }));
    Press("Button A");
    RunSeconds(0.3f);
    // The state stays "Pole" during the straight part of the flight. The speed has to be that of
    // the second pole, with nothing added by the first.
    EXPECT_EQ(State(), "Pole");
    EXPECT_THAT(Velocity(), IsNear(second.LaunchDirection() * second.Power, 0.01f));
}

// Ropes

TEST_P(SwingsTest, ARopeThrowsLowMediumHighAndLowAgain) {
    Play(R"([{"template": "@Rope", "position": [-5, 4, 10], "components": [{"type": "Rope",
        "Position": [5, 4, 10], "SpeedLow": 10, "SpeedMedium": 15, "SpeedHigh": 20, "TimeLow": 1, "TimeMedium": 0.8, "TimeHigh": 1}]}])");
    ASSERT_TRUE(FallInto("Rope", {2, 6, 10}));
    // From 2 below the cord's middle: half the time at full speed, and the speed squared over 50.
    for (const float rise : {5 + 2.0f, 6 + 4.5f, 10 + 8.0f, 5 + 2.0f}) EXPECT_NEAR(RiseToPeak(), 2 + rise, 0.5f);
    // The player came down at x 2, but the rope throws from its middle at x 0.
    EXPECT_THAT(Player().Position().WithY(0), IsNear({0, 0, 10}, 0.01f));

    // The stick takes the player off the rope, which would otherwise go on throwing.
    Stick(0, 1);
    ASSERT_TRUE(RunUntilState("Ground"));
    RunSeconds(1);
    // Left alone, the cord settles again a quarter below the line between its ends.
    EXPECT_THAT(FindComponent<Rope>()->Point->Position(), IsNear({0, 3.75f, 10}, 0.2f));
}

using RopeCordTest = WorldTest;

TEST_F(RopeCordTest, ARopesCordIsATubeThatIsBuiltOnlyWhenItMoves) {
    LoadObjects(
        R"([{"template": "DefaultPrefabs/Objects/Common/Rope", "components": [{"type": "Rope", "Position": [10, 0, 0]}]}])");
    RunFrames(2);
    const Mesh& mesh = *FindComponent<TubeRenderer>()->GetComponent<MeshRenderer>()->Mesh;
    ASSERT_EQ(mesh.Vertices.size(), 21u * 6);
    EXPECT_EQ(mesh.Indices.size(), 21u * 6 * 6);
    EXPECT_NEAR(mesh.Vertices.back().Uv.y, 20.0f * 20 / 21, 0.05f);
    // The cord has 21 rings of 6 vertices, so this is the first vertex of the middle ring.
    // Stepping back along its normal by the tube's radius of 0.0625 gives the cord's axis, which
    // sags by 0.25.
    const Mesh::Vertex& middle = mesh.Vertices[10 * 6];
    EXPECT_THAT(middle.Position - middle.Normal * 0.0625f, IsNear({0, -0.25f, 5}, 0.02f));

    const auto version = mesh.Version();
    RunFrames(5);
    // A new version would mean that the mesh had been built again, though nothing moved.
    EXPECT_EQ(mesh.Version(), version);
}

// Vines

class VineTest : public SwingsTest {
public:
    /// Has the princess grab the vine "A", which has these further fields.
    void Grab(const std::string& fields = "") {
        // The further fields are pasted in after YOffset, so they have to begin with a comma. "B"
        // hangs 50 to the side, out of the way until a test sends her there.
        Play(R"([{"template": "@Tarzan", "name": "B", "position": [50, 2.5, 2]},
                 {"template": "@Tarzan", "name": "A", "position": [0, 2.5, 2],
                  "components": [{"type": "Tarzan", "JumpSpeed": 20, "YOffset": 0.75)" +
                 fields + "}]}]",
             {.Character = "princess"});
        ASSERT_TRUE(JumpInto("Tarzan"));
        RunFrames(1);
    }

    void LetGoInTheWindow() {
        ASSERT_TRUE(RunUntil([&] { return Vine().CanJump; }));
        Press("Button A");
    }

    void ExpectFree() {
        // A vine changes all of this while it holds her: the parent, the physics, the camera and
        // the mesh's offset. Each has to be back as it was once she is off.
        EXPECT_FALSE(Player().Object().Parent());
        EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
        EXPECT_FALSE(TheCamera().UncancelableEvent);
        EXPECT_NE(TheCamera().CameraState, PlayerCamera::State::Event);
        EXPECT_THAT(Player().Mesh->LocalPosition(), IsNear({0, 0.25f, 0}));
    }

    Tarzan& Vine() const { return *The<Tarzan>("A"); }
};
INSTANTIATE_TEST_SUITE_P(, VineTest, EveryFrameRate);

TEST_P(VineTest, SwingsOutFlingsAndDiesDown) {
    Grab();
    // A quarter of a swing takes 0.61 seconds, and carries her 45 degrees out on 6.5 of vine.
    RunSeconds(0.55f);
    // The vine hangs from a height of 9.5. At 45 degrees, 6.5 of it reach 6.5 * 0.707 = 4.6
    // outward and as far down, so she is at y 4.9 and z 6.6.
    EXPECT_THAT(Player().Position(), IsNear({0, 9.5f - 4.6f, 2 + 4.6f}, 0.2f));
    LetGoInTheWindow();
    ExpectFree();
    RunSeconds(0.35f);
    // 12 up and 16 ahead together make the JumpSpeed of 20.
    EXPECT_THAT(Velocity(), IsNear({0, 12, 16}, 0.01f));
    ASSERT_TRUE(RunUntilState("Ground"));

    Teleport(Vine().Position());
    // Back at once, she is not caught: the vine comes to rest and cannot be homed in on. Its tag
    // returns within two more seconds.
    RunSeconds(0.5f);
    EXPECT_FALSE(Vine().IsSwinging);
    EXPECT_EQ(Vine().Collider->Tag(), "Untagged");
    RunSeconds(2);
    EXPECT_EQ(Vine().Collider->Tag(), "HomingTarget");
}

TEST_P(VineTest, FliesStraightAtAFixedTarget) {
    Grab(R"(, "TargetObj": [10, 0, 40], "FixedTarget": true)");
    LetGoInTheWindow();
    ASSERT_TRUE(RunUntilState("Ground"));
    const Vector3 landing = Player().Position();
    EXPECT_GT(landing.z, 32) << "the ground probe finds the floor a little short of the target";
    // The flight is a straight line that gains 10 in x over the last 35 in z. A landing at z 33,
    // for instance, should be at x 10 - 7 * 10 / 35 = 8.
    EXPECT_NEAR(landing.x, 10 - (40 - landing.z) * 10 / 35, 0.3f);
}

TEST_P(VineTest, AMistimedPressIsAJumpAndAVineLeftBehindKeepsOutOfIt) {
    Grab();
    // Just after the grab the window is not open yet, so the press gives an ordinary jump.
    Press("Button A");
    EXPECT_EQ(State(), "Jump");
    ExpectFree();

    const Tarzan& next = *The<Tarzan>("B");
    Teleport(next.Position());
    ASSERT_TRUE(RunUntil([&] { return next.CanJump; }));
    Press("Button A");
    RunSeconds(0.2f);
    // The speed has to be that of "B" alone, with nothing left from "A".
    EXPECT_NEAR(Length(Velocity()), next.JumpSpeed, 0.01f);
}

// Chains

constexpr auto Chain = R"([
    {"name": "Wall", "layer": "PlayerCollision", "position": [0, 5, 4], "components": [{"type": "BoxCollider", "Size": [4, 10, 2]}]},
    {"template": "@ChainJump", "position": [0, 2, 3], "rotation": [0, 180, 0],
     "components": [{"type": "ChainJump", "LandTarget": "Post"}]},
    {"template": "@ChainJumpPost", "name": "Post", "position": [0, 2.25, -57.5],
     "components": [{"type": "ChainJump", "LandTarget": "End"}]},
    {"template": "@ChainJumpEnd", "name": "End", "position": [25, 0, -57.5], "rotation": [-90, 90, 0]}])";

TEST_P(SwingsTest, AChainLeadsFromAWallOverAPostToTheFloor) {
    Play(Chain);
    ASSERT_TRUE(JumpInto("ChainJump"));
    RunSeconds(1);
    EXPECT_THAT(Player().Position(), IsNear({0, 2.25f, 2.5f}, 0.05f));

    Press("Button A");
    RunSeconds(0.6f);
    EXPECT_THAT(Player().Position().WithZ(0), IsNear({0, 2.25f, 0}, 0.05f));
    // A chain flight starts about 0.1 seconds after the press and goes at 60, so 0.6 seconds cover
    // roughly 30 units.
    EXPECT_NEAR(Player().Position().z, 2.5f - 60 * 0.5f, 3);
    // 1.3 seconds after the press the 60 units to the post are done, and the player hangs there as
    // its child.
    RunSeconds(0.7f);
    EXPECT_EQ(Player().Object().Parent(), FindObject("Post"));
    EXPECT_THAT(Player().Position(), IsNear({0, 2.6f, -57.5f}, 0.05f));

    Press("Button X"); // lets go of walls only, and the wall has been left
    Press("Button A");
    RunSeconds(1.1f);
    // Half of the 25 units from the post to the end.
    EXPECT_NEAR(Player().Position().x, 12.5f, 0.7f);
    ASSERT_TRUE(RunUntilState("Ground", 1.5f));
    EXPECT_THAT(The<ChainJump>("End")->PlayerPosition, IsNear({25, 0, -57.5f}, 0.01f)) << "an end holds on the floor";
    EXPECT_THAT(Player().Position(), IsNear({25, 0.25f, -57.5f}, 0.05f));
    EXPECT_THAT(Player().Forward(), IsNear(Vector3::Right, 0.01f));
    EXPECT_FALSE(Player().Object().Parent());

    // Drops the player on the same end from above, without a chain.
    ASSERT_TRUE(FallInto("Air", {25, 4, -57.5f}));
    EXPECT_FALSE(RunUntilState("ChainJump", 1.5f)) << "an end catches only those who come by the chain";
}

TEST_P(SwingsTest, AChainPointDropsWhoeverWaitsLetsGoOrLosesTheTarget) {
    // Each entry is something to do after being caught, and how many seconds later the player
    // should drop: 1.15 by just waiting, at once by letting go, and at once when the target is
    // gone.
    const std::pair<std::function<void()>, float> ways[] = {
        {[] {}, 1.15f},
        {[&] { Press("Button X"); }, 0},
        {[&] { Press("Button A"), Destroy(FindObject("Post")); }, 0},
    };
    for (const auto& [act, seconds] : ways) {
        // The stage is built anew for each way, as the last one destroys the post.
        Play(Chain);
        ASSERT_TRUE(JumpInto("ChainJump"));
        const float caught = Now();
        act();
        ASSERT_TRUE(RunUntilState("Air", 2));
        EXPECT_NEAR(Now() - caught, seconds, 0.15f);
        // The wall is ahead at +z, and whoever drops off has been turned away from it.
        EXPECT_THAT(Player().Forward(), IsNear(Vector3::Back, 0.01f));
        EXPECT_TRUE(RunUntilState("Ground", 2));
    }
}

TEST_P(SwingsTest, APointThatReleasesSetsThePlayerDownAtOnce) {
    Play(R"([{"template": "@ChainJumpPost", "position": [0, 3, 5],
              "components": [{"type": "ChainJump", "LandPosition": [0, 0, 35]}]},
             {"template": "@ChainJumpEnd", "position": [0, 0, 35],
              "components": [{"type": "ChainJump", "ReleaseOnLand": true}]}])");
    ASSERT_TRUE(FallInto("ChainJump", {0, 5, 5}));
    Press("Button A");
    // The limit is itself the check: 0.125 seconds before leaving, 0.5 for 30 units at 60, and
    // 0.05 to spare. Hanging at the end for any longer would fail.
    ASSERT_TRUE(RunUntilState("Ground", 0.125f + 0.5f + 0.05f));
    RunSeconds(0.2f);
    EXPECT_THAT(Player().Position(), IsNear({0, 0.25f, 35}, 0.05f));
}

TEST_P(SwingsTest, TheFastFormFliesAChainAt85AndRunsOn) {
    Play(R"([{"template": "@ChainJump", "position": [0, 20, 100],
              "components": [{"type": "ChainJump", "LandTarget": "End"}]},
             {"template": "@ChainJumpEnd", "name": "End", "position": [0, 0, 184]}])",
         {.Character = "varko_fast"});
    ASSERT_TRUE(FallInto("ChainJump", {0, 20, 100}));
    const float pressed = Now();
    Press("Button A");
    ASSERT_TRUE(RunUntilState("Ground"));
    // 84 along and 20 down make a way of about 86 units, or 1 second at 85. Before it come 0.125
    // seconds, and after it 0.5 at the end point.
    EXPECT_NEAR(Now() - pressed, 0.125f + 1 + 0.5f, 0.08f);
    EXPECT_NEAR(Player().CurSpeed, 55, 0.5f);
}

// The proving ground

constexpr auto Area = R"([{"template": "Stages/Test/Swings"}])";

TEST_P(SwingsTest, TheProvingGroundsFirstPoleReachesTheSecond) {
    Play(Area, {.Start = {0, 0, 8}});
    ASSERT_TRUE(JumpInto("Pole"));
    // Presses once for each pole, so the poles have to be listed in the order in which the player
    // reaches them.
    for (const auto& pole : FindComponents<Pole>()) {
        ASSERT_TRUE(RunUntil([&] { return pole->CanJump; }));
        Press("Button A");
    }
    EXPECT_TRUE(RunUntilState("Ground"));
}

TEST_P(SwingsTest, TheProvingGroundsChainsLeadToTheirEnds) {
    for (const auto& [start, end] : {std::pair{Vector3{40, 0, 10}, "Roof"}, {{62, 0, 8.5f}, "Landing"}}) {
        Play(Area, {.Start = start});
        ASSERT_TRUE(JumpInto("ChainJump"));
        // Taps every 0.2 seconds, without asking when a press counts, until the chain has let go.
        // The limit of 20 ends the loop after 4 seconds if it never does.
        for (int tap = 0; tap < 20 && State() == "ChainJump"; ++tap) {
            Press("Button A");
            RunSeconds(0.2f);
        }
        ASSERT_TRUE(RunUntilState("Ground"));
        EXPECT_THAT(Player().Position(), IsNear(FindObject(end)->Position(), 0.3f));
    }
}

} // namespace
} // namespace game
