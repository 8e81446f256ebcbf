/*
 * Follows the player from a hurt to a death and on to the restart, for hazards, drowning, falls,
 * sand and lava. The first suite repeats at several frame rates, and waits that must fail are
 * paired with waits that must succeed, which pins each delay between two times.
 */
#include "game/objects/rings/LostRing.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

/// Ground of that name, under the start.
std::string Pit(std::string_view name) {
    // Doubled braces come out of Format as single ones. The box is one unit thick and centred at
    // -0.5, so its top lies at height 0.
    return Format(R"([{{"name": "{}", "layer": "PlayerCollision", "position": [0, -0.5, 0],
                       "components": [{{"type": "BoxCollider", "Size": [50, 1, 50]}}]}}])",
                  name);
}

using DamageTest = FrameRatePlayTest;
INSTANTIATE_TEST_SUITE_P(, DamageTest, EveryFrameRate);

TEST_P(DamageTest, AHazardTakesTheRingsThenTheLifeAndTheSectionRestarts) {
    Play(R"([{"name": "Thorns", "layer": "TriggerCollider", "position": [0, 0, 30], "components": [
        {"type": "BoxCollider", "IsTrigger": true, "Size": [40, 4, 40]}, {"type": "HurtPlayer", "hurtType": "Object"}]}])");
    const int lives = GameManager::Instance()->GetLifeCount();
    Player().AddRing(30);
    Teleport({0, 0, 30});
    ASSERT_TRUE(RunUntilState("Hurt", 0.2f));
    EXPECT_EQ(Attempt().rings, 0);
    // All thirty rings are gone from the count, but no more than twenty lie about as objects.
    EXPECT_EQ(FindComponents<LostRing>().Count(), 20);
    // The player stays inside the hazard, and a ring picked up again would pay for the next hit in
    // place of the life.
    for (const auto& ring : FindComponents<LostRing>()) Destroy(ring->Object());

    EXPECT_FALSE(RunUntilState("Death", 4.9f));
    ASSERT_TRUE(RunUntilState("Death", 0.3f));
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::Death);

    // This reference turns empty when the old player is destroyed, so the wait below cannot
    // mistake him for the new one.
    const Ref<PlayerBase> dead = Player();
    // The life is still there 2.9 s into the death; it is gone once the restarted player stands at
    // the start.
    RunSeconds(2.9f);
    EXPECT_EQ(GameManager::Instance()->GetLifeCount(), lives);
    ASSERT_TRUE(RunUntil([&] { return !dead && FindComponent<PlayerBase>(); }));
    RunSeconds(0.2f);
    EXPECT_EQ(GameManager::Instance()->GetLifeCount(), lives - 1);
    EXPECT_EQ(State(), "Ground");
    EXPECT_THAT(Player().Position(), IsNear({0, 0.25f, 0}, 0.01f));
}

using DyingTest = PlayTest;

TEST_F(DyingTest, TheDeathSuitsItsCauseAndThePlace) {
    struct Case {
        int Kind;
        float Height;
        Name State;
        float FallSpeed; ///< a second later
    };
    // The same normal death is a standing one on the floor and a falling one at height 50. After a
    // second a fall has reached 25 units a second, a drowning 5.
    for (const Case& death : {Case{DeathKind::Normal, 0, "Death", 0}, Case{DeathKind::Normal, 50, "FallDeath", 25},
                              Case{DeathKind::Drown, 50, "DrownDeath", 5}}) {
        Relaunch();
        Play("[]", {.Start = {0, death.Height, 0}});
        Player().OnDeathEnter(death.Kind);
        RunSeconds(1);
        EXPECT_EQ(State(), death.State);
        EXPECT_NEAR(Velocity().y, -death.FallSpeed, 0.5f);
    }
}

TEST_F(DyingTest, SandSwallowsInASecondAndAHalf) {
    Play(Pit(PlayerBase::SandName), {.HasFloor = false});
    ASSERT_TRUE(Player().IsSinking);
    EXPECT_FALSE(Player().CanJumpFromSink());
    EXPECT_FALSE(RunUntilState("FallDeath", 1.3f));
    // The jump out is refused on first contact and allowed by 1.3 s, which leaves a short chance
    // before the sand wins.
    EXPECT_TRUE(Player().CanJumpFromSink());
    EXPECT_TRUE(RunUntilState("FallDeath", 0.25f));
}

TEST_F(DyingTest, LavaBurnsTheRingsOneByOne) {
    Play(Pit(PlayerBase::LavaName), {.Start = {0, 2, 0}, .HasFloor = false});
    Player().AddRing(5);
    ASSERT_TRUE(RunUntil([&] { return Attempt().rings == 4; }));
    // Two more rings go in 0.26 s, so each lasts roughly a tenth of a second. The last two and
    // then the life must follow within half a second.
    RunSeconds(0.26f);
    EXPECT_EQ(Attempt().rings, 2);
    EXPECT_TRUE(RunUntilState("Death", 0.5f));
}

} // namespace
} // namespace game
