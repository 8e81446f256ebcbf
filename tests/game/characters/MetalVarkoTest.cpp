/*
 * Runs metal_varko through his boost, spin dash, homing attack and dashes at each rate in
 * EveryFrameRate. A test starts a stage with WindUp, gives timed input, then reads the state,
 * speed, position or gauge. Since the expected numbers are worked out from speeds and times, a
 * change of tuning fails here.
 */
#include "tests/game/characters/ControllerTest.h"

namespace game {
namespace {

class MetalVarkoTest : public ControllerTest {
public:
    void WindUp(std::string_view objects = "[]") { Play(objects, {.Character = "metal_varko"}); }
};
INSTANTIATE_TEST_SUITE_P(, MetalVarkoTest, EveryFrameRate);

TEST_P(MetalVarkoTest, ABoostBurnsTheGaugeWhichOnlyPickupsRefill) {
    WindUp();
    Hold(B);
    RunFrames(1);
    EXPECT_NEAR(TimeState("Boost"), 3.5f, Slack);
    EXPECT_NEAR(Feet().z, 3.5f * 35, 2.5f);
    Release(B);
    RunSeconds(2);

    // Flooring the gauge first keeps a leftover fraction from helping a pickup over the threshold.
    // After one or two pickups the press does nothing; after the third it starts a boost.
    for (const char* expected : {"Ground", "Ground", "Boost"}) {
        Gauge() = std::floor(Gauge());
        Player().HUD->AddChaosDriveEnergy(false);
        Hold(B);
        RunFrames(1);
        EXPECT_EQ(State(), expected) << Gauge();
        Release(B);
        RunFrames(1);
    }
    RunSeconds(0.05f);
    EXPECT_EQ(State(), "Ground");
}

TEST_P(MetalVarkoTest, AWallOrTheStickPulledBackEndsABoost) {
    WindUp(WallAhead);
    Hold(B);
    RunSeconds(0.2f);
    Stick(0, -1);
    EXPECT_TRUE(RunUntilState("Brake", 0.1f));

    Stick(0, 0);
    Release(B);
    ASSERT_TRUE(RunUntilState("Ground"));
    Hold(B);
    RunFrames(1);
    EXPECT_LT(TimeState("Boost"), 1);
}

TEST_P(MetalVarkoTest, ASpinDashRollsOffFromRest) {
    WindUp();
    Hold(X);
    RunSeconds(1);
    Release(X);
    RunSeconds(0.5f);
    EXPECT_EQ(State(), "SpinDash");
    // The launch at 45 less 30 a second for 0.1 s gives 42.
    EXPECT_NEAR(Velocity().z, 45 - 0.1f * 30, 0.4f);
}

TEST_P(MetalVarkoTest, HomesWithoutAChainAndLandsAfterAMiss) {
    for (const bool vanishes : {false, true}) {
        WindUp();
        const auto target = Dummy::Place({0, 2, 9});
        JumpUp();
        Press(A);
        ASSERT_EQ(State(), "Homing");
        if (vanishes) {
            Destroy(target->Object());
        } else {
            ASSERT_TRUE(RunUntilState("AfterHoming"));
            EXPECT_EQ(target->Hits.Count(), 1);
            EXPECT_FALSE(target->ChainContext);
        }
        EXPECT_TRUE(RunUntilState("Ground", 2));
    }
}

TEST_P(MetalVarkoTest, HasTheLightDashAndTheJumpDashButNoDive) {
    WindUp(RingLine(0.6f, false));
    Press(Y);
    TimeState("LightDash");
    EXPECT_EQ(Attempt().rings, 8);

    // X has no effect in his jump and leaves the jump dash still to be used.
    JumpUp();
    Press(X);
    EXPECT_EQ(State(), "Jump");
    Press(A);
    EXPECT_EQ(State(), "JumpDash");
}

} // namespace
} // namespace game
