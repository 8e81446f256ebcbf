/*
 * Plays the princess in small scenes built from JSON and checks her shield, the gauge that pays
 * for it and her moves. StandOnShore lays water or sand beyond a solid shore, and RunOutTheGauge
 * runs her across it until the shield fails. The tests agree on the gauge's rates: 10 to raise the
 * shield, 12 a second while it is up, 50 a second regained on the ground.
 */
#include "game/characters/princess/Princess.h"

#include "engine/animation/Animator.h"
#include "tests/game/characters/ControllerTest.h"

namespace game {
namespace {

class PrincessTest : public ControllerTest {
public:
    Princess& Her() const { return PlayerAs<Princess>(); }
    void Carry(std::string_view objects = "[]") { Play(objects, {.Character = "princess"}); }

    /// A shore that ends at z = 20, and beyond it an object with these keys, whose top is level with it.
    void StandOnShore(std::string_view beyond, bool isTrigger, std::string_view more = "") {
        // The shore is 40 deep about z = 0 and the far box 600 deep about z = 320, so they meet at
        // z = 20. `more` lands inside the array after the last object, so it must bring its own
        // leading comma.
        Play(
            Format(
                R"([{{"layer": "PlayerCollision", "position": [0, -1, 0], "components": [{{"type": "BoxCollider", "Size": [40, 2, 40]}}]}},
            {{{}, "position": [0, -1, 320], "components": [{{"type": "BoxCollider", "Size": [40, 2, 600], "IsTrigger": {}}}]}}{}])",
                beyond, isTrigger ? "true" : "false", more),
            {.Character = "princess", .HasFloor = false});
    }

    /// Runs with the shield up until it fails, which must be the gauge's doing, and without once losing height.
    void RunOutTheGauge() {
        Stick(0, 1);
        Hold(Trigger);
        RunFrames(1);
        const float start = Now();
        // Three things can end the run, and the time check tells them apart: 90 left at 12 a
        // second lasts 7.5 s, so sinking or dropping sooner fails there.
        ASSERT_TRUE(RunUntil([&] { return !Her().UsingShield || Player().IsSinking || Abs(Feet().y) > 0.05f; }));
        EXPECT_NEAR(Now() - start, (100 - 10) / 12.0f, Slack);
        EXPECT_NEAR(Player().CurSpeed, 25, 0.4f);
    }

    static constexpr const char* Water = R"("name": "00080001", "layer": "TriggerCollider", "tag": "Water")";
    static constexpr const char* Sand = R"("name": "40000009", "layer": "PlayerCollision", "tag": "Sand")";
};
INSTANTIATE_TEST_SUITE_P(, PrincessTest, EveryFrameRate);

TEST_P(PrincessTest, TheShieldCarriesHerOverWaterWhileTheGaugeLasts) {
    StandOnShore(Water, true);
    RunOutTheGauge();
    RunSeconds(0.5f);
    EXPECT_LT(Feet().y, -2);
}

TEST_P(PrincessTest, WaterBearsALandingOnlyWithTheShield) {
    StandOnShore(Water, true);
    Hold(Trigger);
    RunFrames(2);
    // The drops take 5.4 s together, at most 65 of the gauge on top of the 10 for raising, so the
    // shield outlasts them.
    for (const float height : {3.0f, 12.0f, 30.0f}) {
        Teleport({0, height, 50});
        RunSeconds(1.8f);
        EXPECT_NEAR(Feet().y, 0, 0.01f) << height;
    }

    JumpUp();
    Release(Trigger);
    RunSeconds(1.5f);
    EXPECT_LT(Feet().y, -2);
}

TEST_P(PrincessTest, TheShieldCarriesHerOverSinkingSandWhileTheGaugeLasts) {
    StandOnShore(Sand, false);
    RunOutTheGauge();
    RunSeconds(0.1f);
    // Sand is solid, not a trigger, so she sinks into it instead of dropping through.
    EXPECT_TRUE(Player().IsSinking);
    RunSeconds(1.5f);
    EXPECT_TRUE(Player().IsDead);
}

TEST_P(PrincessTest, TheGaugeRefillsOnlyOnTheGround) {
    Carry();
    Gauge() = 50;
    Press(Trigger);
    EXPECT_FALSE(Her().UsingShield);
    Teleport({0, 20, 0});
    RunSeconds(1);
    // Raising took 10 of the 50, and the second in the air gave nothing back.
    EXPECT_NEAR(Gauge(), 40, 1);
    ASSERT_TRUE(RunUntilState("Ground"));
    RunSeconds(0.5f);
    EXPECT_NEAR(Gauge(), 40 + 25, 50 * Slack);
}

TEST_P(PrincessTest, AShieldVolumeHoldsTheShieldUpFromEndToEnd) {
    StandOnShore(Water, true, R"(, {"template": "@UseShieldAuto", "position": [0, 0, 40],
                                    "components": [{"type": "BoxCollider", "Size": [10, 6, 50]}]})");
    Stick(0, 1);
    // The trigger is not touched here. The volume is 50 deep about z = 40, from 15 to 65, so it
    // takes over before the shore ends and she drops just past its far end.
    ASSERT_TRUE(RunUntil([&] { return Feet().y < -0.1f; }));
    EXPECT_NEAR(Feet().z, 68, 3);
}

TEST_P(PrincessTest, TheShieldStrikesAndPushesWhatIsNear) {
    Carry(R"([{"name": "Chip", "layer": "BrokenObj", "position": [1.5, 0.2, 0],
               "components": [{"type": "BoxCollider", "Size": [0.4, 0.4, 0.4]}, {"type": "RigidBody"}]}])");
    const auto target = Dummy::Place({-1, 0.5f, 0});
    RunSeconds(0.1f);
    EXPECT_TRUE(target->Hits.empty());
    Hold(Trigger);
    RunSeconds(0.3f);
    EXPECT_FALSE(target->Hits.empty());
    EXPECT_GT(FindObject("Chip")->Position().x, 3);
}

TEST_P(PrincessTest, HerJumpIsNoAttackButLeadsIntoOneAndThePairMoveAsOne) {
    Carry();
    JumpUp();
    EXPECT_EQ(Player().AttackLevel(), -1);
    RunFrames(2);
    EXPECT_EQ(Her().IlvaneAnimator->CurrentState(), "Jump Down");
    Press(X);
    Press(A);
    EXPECT_EQ(State(), "JumpDash");
    ASSERT_TRUE(RunUntilState("Ground"));

    const auto target = Dummy::Place(Feet() + Vector3{0, 2, 8});
    JumpUp();
    Press(A);
    TimeState("Homing");
    EXPECT_EQ(State(), "AfterHoming");
    EXPECT_EQ(target->Hits.Count(), 1);
}

TEST_P(PrincessTest, OnTheGroundSheHasALightDashAndFromARunASlide) {
    Carry(RingLine(0.6f, false));
    for (const char* button : {B, X}) {
        Press(button);
        EXPECT_EQ(State(), "Ground");
    }
    Stick(0, 1);
    Press(Y);
    TimeState("LightDash");
    EXPECT_EQ(Attempt().rings, 8);

    // The stick is still forward from the light dash, so B now starts a slide where it did nothing
    // while she stood.
    for (const auto& [button, next] : {std::pair{B, "Ground"}, {A, "Jump"}}) {
        Press(B);
        RunSeconds(0.1f);
        EXPECT_EQ(State(), "Slide");
        Press(button);
        EXPECT_EQ(State(), next);
    }
}

} // namespace
} // namespace game
