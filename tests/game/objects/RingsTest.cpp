/*
 * Checks how rings are collected, pulled, lost and drained. The tests lay rings out in a stage or
 * drop lost ones from the player's own prefab, then read the attempt's ring count and score.
 * Several depend on exact waiting times, as a lost ring goes through phases: not yet catchable,
 * catchable, blinking, gone.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/objects/rings/LostRing.h"
#include "game/objects/rings/Ring.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

class RingsTest : public PlayTest {
public:
    Ref<LostRing> Drop(Vector3 position) {
        return Instantiate(Player().LostRingPrefab, position)->GetComponent<LostRing>();
    }
};

TEST_F(RingsTest, EachRingCountsOnceAndChimesInTurn) {
    Play(R"([{"template": "@Ring", "position": [0, 0.6, 40], "row": {"count": 4, "step": [0, 0, 2]}}])");
    // Taken before the run, since the pitch of each ring is read after it has been collected.
    const auto rings = FindComponents<Ring>();
    Stick(0, 1);
    // The rings are at z 40, 42, 44 and 46, so 48 is past the last one.
    ASSERT_TRUE(RunUntil([&] { return Player().Position().z > 48; }));
    EXPECT_EQ(Attempt().rings, 4);
    EXPECT_EQ(Attempt().score, 40);
    for (int index = 0; index < rings.Count(); ++index) {
        EXPECT_EQ(rings[index]->Audio->Pitch, index % 2 ? 0.99f : 1);
        EXPECT_TRUE(rings[index]->Audio->IsPlaying());
    }
    // A collected ring stays until its chime is over, and then its object goes.
    RunSeconds(1.1f);
    EXPECT_FALSE(FindComponent<Ring>());
}

TEST_F(RingsTest, APulledRingLeavesItsLineAndCatchesARunner) {
    Play(R"([{"template": "@LightDashRing", "position": [9, 3, -9]}])");
    Stick(0, 1);
    // Three seconds of running leave the ring far behind, so it has to be faster than the player
    // to arrive within one more.
    RunSeconds(3);
    SceneObject& ring = FindComponent<Ring>()->Object();
    ring.Send("OnAttract", Player().Object());
    // Without its tag the ring no longer counts as part of a line.
    EXPECT_EQ(ring.Tag(), "Untagged");
    RunSeconds(1);
    EXPECT_EQ(Attempt().rings, 1);
}

TEST_F(RingsTest, ALostRingCanBeCaughtOnlyAfterAMoment) {
    Play();
    const auto ring = Drop({0, 0.4f, 0});
    RunSeconds(0.1f);
    Teleport({0, 0, -3});
    RunSeconds(0.3f);
    EXPECT_EQ(Attempt().rings, 0);
    // The ring may have moved in the meantime, so the player is sent to where it lies now.
    Teleport(ring->Position().WithY(0));
    RunFrames(2);
    EXPECT_EQ(Attempt().rings, 1);
    // A ring won back gives no points, unlike a new one, which gives 10.
    EXPECT_EQ(Attempt().score, 0);
}

TEST_F(RingsTest, ALostRingBouncesBlinksAndVanishes) {
    Play();
    const auto ring = Drop({0, 3, 5});
    ring->SetVelocity({0, 0, 4});
    ASSERT_TRUE(RunUntil([&] { return ring->_Rigidbody->Velocity().y > 5; }, 1));
    // The renderer is switched off for the first time when blinking begins, about 5 seconds after
    // the drop. The ring has come to rest near the floor by then.
    ASSERT_TRUE(RunUntil([&] { return !ring->Renderer->IsEnabled(); }));
    EXPECT_NEAR(Now(), 5.15f, 0.1f);
    EXPECT_THAT(ring->Position(), IsNear({0, 0.3f, 9}, 0.2f));
    ASSERT_TRUE(RunUntil([&] { return !ring; }));
    EXPECT_NEAR(Now(), 10.1f, 0.1f);
}

TEST_F(RingsTest, ADrainTakesTwoRingsASecondAndThenKills) {
    Play();
    Attempt().rings = 3;
    Spawn(R"({"template": "DefaultPrefabs/Objects/Common/RingDrain", "position": [0, 0, -0.5]})");
    // The drain acts every half second. Two rings are gone by 0.7 seconds and the third by 1.4.
    // The next step finds none left, and the player is dead by 1.7.
    RunSeconds(0.7f);
    EXPECT_EQ(Attempt().rings, 1);
    RunSeconds(0.7f);
    EXPECT_FALSE(Player().IsDead);
    RunSeconds(0.3f);
    EXPECT_TRUE(Player().IsDead);
}

} // namespace
} // namespace game
