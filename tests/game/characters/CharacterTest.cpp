/*
 * Drives the lead character through simulated seconds of stick and button input, and checks the
 * speeds, heights, durations and state names that result. A test calls Play first, since the
 * helpers after it act on the player of the running stage, and then alternates input with
 * stretches of time. The suite is instantiated over EveryFrameRate, so an expected number has to
 * hold at each rate; Slack and the tolerances leave room for the size of a step.
 */
#include "engine/render/Renderer.h"
#include "game/objects/rings/LostRing.h"
#include "tests/game/characters/LeadTest.h"

namespace game {
namespace {

using CharacterTest = LeadTest;
INSTANTIATE_TEST_SUITE_P(, CharacterTest, EveryFrameRate);

TEST_P(CharacterTest, WalksRunsAndStops) {
    Play();
    Stick(0, 0.5f);
    RunSeconds(1);
    EXPECT_NEAR(Velocity().z, 4, 0.2f);

    Stick(0, 1);
    RunSeconds(1);
    // One second at 10.5 a second takes the walk's 4 to 14.5. Two more would give 35.5, so the 25
    // expected below is a cap and not a point on the way.
    EXPECT_NEAR(Velocity().z, 4 + 10.5f, 0.4f);
    RunSeconds(2);
    EXPECT_NEAR(Velocity().z, 25, 0.2f);
    EXPECT_NEAR(Feet().y, 0, 0.01f);

    Stick(0, 0);
    RunSeconds(25 / 60.0f + Slack);
    EXPECT_THAT(Velocity(), IsNear(Vector3::Zero, 0.01f));
}

TEST_P(CharacterTest, BrakesAndTurnsRound) {
    Play();
    RunUpTo(25);
    Stick(0, -1);
    ASSERT_TRUE(RunUntilState("Brake"));
    // It skids from a little under 25 at a little over 40 a second, and then stands for 0.5165 s.
    EXPECT_NEAR(TimeState("Brake"), 0.56f + 0.5165f, Slack);
    EXPECT_EQ(State(), "Ground");
    EXPECT_LT(Player().Forward().z, -0.8f);
}

TEST_P(CharacterTest, TeetersWhenItBrakesAtAnEdge) {
    Play(R"([{"layer": "PlayerCollision", "position": [0, -0.5, 0],
              "components": [{"type": "BoxCollider", "Size": [20, 1, 20]}]}])",
         {.HasFloor = false});
    RunUpTo(9);
    Teleport({0, 0, 9.45f});
    Stick(0, -1);
    ASSERT_TRUE(RunUntilState("EdgeDanger", 1));
    Press(A);
    EXPECT_NEAR(TimeState("EdgeDanger"), 1.5f, 2 * Slack);
    EXPECT_EQ(State(), "Ground");
}

TEST_P(CharacterTest, JumpsHigherTheLongerTheButtonIsHeld) {
    Play();
    Press(A);
    // The height is v * v / (2 * 25): a tap at 6 gives 36 / 50 = 0.72.
    EXPECT_NEAR(PeakOfFlight(), 6 * 6 / 50.0f, 0.2f); // the tap itself lifts for up to two steps

    // 0.7 s from 6 down to 5.3, and then free flight.
    Hold(A);
    EXPECT_NEAR(PeakOfFlight(), 0.7f * 5.65f + 5.3f * 5.3f / 50, 0.2f);
}

TEST_P(CharacterTest, BouncesOffWhatItJumpsOn) {
    Play();
    const auto enemy = Dummy::Place({0, 2, 0}, "EnemyTrigger");
    Hold(A);
    ASSERT_TRUE(RunUntil([&] { return !enemy->Hits.empty(); }));
    EXPECT_NEAR(Velocity().y, 12, 0.1f);
}

TEST_P(CharacterTest, AHitScattersRingsAndASecondOneKills) {
    Play();
    Attempt().rings = 30;
    Player().OnHurtEnter(HurtKind::Enemy);
    EXPECT_EQ(Attempt().rings, 0);
    EXPECT_EQ(FindComponents<LostRing>().Count(), 20);
    // The loose rings go so that none is picked up again: the last blow must find a count of 0 to
    // kill.
    for (const auto& ring : FindComponents<LostRing>()) Destroy(ring->Object());

    EXPECT_NEAR(TimeState("Hurt"), 1.2f, Slack);
    EXPECT_NEAR(Feet().z, -8 * 0.325f, 0.2f);
    // A blow right after getting up changes nothing, while one four seconds later is fatal.
    Player().OnHurtEnter(HurtKind::Object);
    EXPECT_EQ(State(), "Ground");

    RunSeconds(4);
    EXPECT_TRUE(Varko().PlayerRenderers[0]->IsEnabled());
    Player().OnHurtEnter(HurtKind::Enemy);
    EXPECT_EQ(State(), "Death");
}

TEST_P(CharacterTest, AShieldOrAnAttackSavesTheRings) {
    Play();
    Attempt().rings = 5;
    JumpUp();
    Player().OnHurtEnter(HurtKind::Enemy);
    EXPECT_EQ(State(), "Jump");

    Player().GrantPowerUp("Shield");
    Player().OnHurtEnter(HurtKind::Projectile);
    EXPECT_EQ(State(), "Air");
    EXPECT_EQ(Velocity().y, 0);
    EXPECT_FALSE(Player().HasShield);
    EXPECT_EQ(Attempt().rings, 5);
}

TEST_P(CharacterTest, IgnoresStateNamesThatItLacks) {
    Play();
    Player().SetState("Tarzan");
    Player().SetMachineState("StateLand");
    EXPECT_EQ(State(), "Ground");
    Player().SetState("Spring");
    EXPECT_EQ(State(), "Spring");
    Player().SetMachineState("StateJump");
    EXPECT_EQ(State(), "Jump");
}

} // namespace
} // namespace game
