#include "tests/game/characters/LeadTest.h"

// The lead character on the meshes of the test stage's areas.

namespace game {
namespace {

class ProvingGroundTest : public LeadTest {
public:
    /// Starts `runUp` units before the area, at `x` across it.
    void Visit(std::string_view area, float x, float runUp) {
        Play(Format(R"([{{"template": "Stages/Test/{}", "position": [{}, 0, {}]}}])", area, -x, runUp));
    }

    /// Runs on to `z`, failing on a hop or a stall. Returns the greatest height on the way.
    float RunSmoothlyTo(float z, float leastSpeed) {
        float peak = 0;
        EXPECT_TRUE(RunUntil([&] {
            peak = Max(peak, Feet().y);
            const bool isLeavingPath = Player().LockControls;
            const bool isRunning = State() == "Ground" && (Length(Velocity()) > leastSpeed || isLeavingPath);
            return Feet().z > z || !(isRunning || State() == "Path");
        }));
        EXPECT_GT(Feet().z, z) << State().Text() << " at height " << Feet().y << ", speed " << Length(Velocity());
        return peak;
    }
};
INSTANTIATE_TEST_SUITE_P(, ProvingGroundTest, EveryFrameRate);

TEST_P(ProvingGroundTest, RunsRoundTheLoop) {
    Visit("Loop", 0, 40);
    RunUpTo(25);
    RunFrames(2);
    EXPECT_NEAR(RunSmoothlyTo(115, 22), 0.5f + 60 / Pi, 0.3f);
    EXPECT_EQ(Attempt().rings, 8 + 10 + 20);
}

// Behind the loop, its underside comes down to the ground in a wedge, above the middle of the body and below its
// head. The high-speed character, who runs on by himself, must stop there as at a wall, free to turn away.
TEST_P(ProvingGroundTest, TheHighSpeedRunnerStopsUnderTheRisingLoopAsAtAWall) {
    Play(R"([{"template": "Stages/Test/Loop"}])", {.Character = "varko_fast"});
    Teleport({3.5f, 0, 52});
    Player().SetRotation(LookRotation(Vector3::Back));
    RunSeconds(2);
    EXPECT_LT(Player().Position().z, 42) << "under the loop";
    EXPECT_LT(Player().CurSpeed, 1) << "held there";
    Stick(1, 0);
    RunSeconds(1);
    EXPECT_GT(Player().Forward().z, -0.5f) << "and free to turn away";
    Stick(0, 0);
}

// Where the way out of the loop comes down beside the way in, a crack narrower than a body would be left between
// them, into which a runner is jammed for good: from above, nothing may be seen of the ground there.
TEST_P(ProvingGroundTest, NoCrackIsLeftBetweenTheWaysAtTheFootOfTheLoop) {
    Play(R"([{"template": "Stages/Test/Loop"}])");
    for (float z = 31; z <= 38; z += 0.5f) {
        for (const float x : {3.45f, 3.5f, 3.55f, 3.6f}) {
            RaycastHit hit;
            ASSERT_TRUE(Raycast({x, 4, z}, Vector3::Down, hit, 5, PlayerBase::Collision_Mask(), TriggerQuery::Ignore));
            EXPECT_GT(hit.Point.y, 0.5f) << "a crack down to the ground at " << x << ", " << z;
        }
    }
}

TEST_P(ProvingGroundTest, RunsUpARampAndOverTheHills) {
    Visit("Slopes", 6, 40);
    RunUpTo(25);
    RunFrames(2);
    EXPECT_NEAR(RunSmoothlyTo(160, 23), 6, 0.2f);
}

TEST_P(ProvingGroundTest, ASlideSlowsUphill) {
    Visit("Slopes", 0, 40);
    RunUpTo(25);
    Hold(B);
    ASSERT_TRUE(RunUntil([&] { return Feet().y > 5; }));
    // 0.25 a step over 10 units of a 30 degree ramp: the square of the speed falls by 2 * 15 * 10.
    EXPECT_EQ(State(), "Slide");
    EXPECT_NEAR(Player().CurSpeed, Sqrt(25 * 25 - 300), 1);
}

TEST_P(ProvingGroundTest, DashesAlongBothLinesOfRingsOntoTheTower) {
    Visit("LightDash", 0, -4);
    Press(Y);
    TimeState("LightDash");
    EXPECT_EQ(Attempt().rings, 19);

    RunSeconds(1);
    Teleport({0, 0, 64});
    Press(Y);
    TimeState("LightDash");
    EXPECT_EQ(Attempt().rings, 19 + 18);
    ASSERT_TRUE(RunUntilState("Ground"));
    EXPECT_NEAR(Feet().y, 8, 0.01f);
}

TEST_P(ProvingGroundTest, GrindsARailToItsEnd) {
    Visit("Rails", 0, 10);
    Stick(0, 1);
    ASSERT_TRUE(RunUntil([&] { return Feet().z > 12; }));
    Press(A);
    ASSERT_TRUE(RunUntilState("Grinding", 2));
    Stick(0, 0);
    TimeState("Grinding");
    EXPECT_GT(Feet().z, 135);
    EXPECT_EQ(Attempt().rings, 8);
}

TEST_P(ProvingGroundTest, MashingTheButtonsBreaksNothing) {
    Play(R"([{"template": "Stages/Test/Loop"}, {"template": "Stages/Test/Slopes", "position": [-14, 0, 0]},
             {"template": "Stages/Test/Rails", "position": [-28, 0, 0]}, {"template": "Stages/Test/Walls", "position": [34, 0, 0]},
             {"template": "Stages/Test/LightDash", "position": [14, 0, 0]}])");
    RandomGenerator dice(static_cast<std::uint64_t>(GetParam()));
    for (int turn = 0; turn < 400; ++turn) {
        if (turn % 25 == 0) {
            Teleport({dice.Range(-30.0f, 36.0f), 0, -3});
            Attempt().rings = 60;
            Equip(static_cast<VarkoNew::Gem>(turn / 25 % 8 + 1), dice.Range(0, 3));
        }
        if (turn % 3 == 0) Stick(dice.Range(-1.0f, 1.0f), dice.Range(-0.5f, 1.0f));
        for (const char* button : {A, B, X, Y, Trigger}) Hold(button, dice.Range(0, 4) == 0 ? 1.0f : 0.0f);
        RunSeconds(dice.Range(0.02f, 0.3f));
        ASSERT_TRUE(IsFinite(Velocity()) && Player().Position().y > -1) << State().Text() << " in turn " << turn;
    }
}

} // namespace
} // namespace game
