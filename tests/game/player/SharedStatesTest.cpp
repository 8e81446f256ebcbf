/*
 * Covers states that are not tied to one character: talking, coming to rest, the goal, falling,
 * standing on props, running beside guide walls and landing in water. The tests place colliders by
 * exact numbers, so that the expected positions follow from the geometry. Several assert a
 * starting condition first, because the later check would prove nothing if the player had never
 * been in that situation.
 */
#include "game/core/stage/PlayerGoal.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

using SharedStatesTest = PlayTest;

TEST_F(SharedStatesTest, ATalkShowsTheFaceForASecond) {
    Play();
    Player().StartPlayer(true);
    // Held during the whole talk. The camera is expected 1 unit in front of the starting point and
    // 0.7 up, which fails if the stick moves him.
    Stick(0, 1);
    RunSeconds(0.9f);
    EXPECT_EQ(State(), "Talk");
    EXPECT_THAT(TheCamera().Position(), IsNear({0, 0.25f + 0.45f, 1}, 0.01f));
    ASSERT_TRUE(RunUntilState("Ground", 0.2f));
    EXPECT_EQ(TheCamera().CameraState, PlayerCamera::State::Normal);
    EXPECT_LT(TheCamera().Position().z, -6);
}

// As the body comes to rest its motion is measured instead, over one step and not since it last stood still.
TEST_F(SharedStatesTest, ComingToRestAfterARunIsNoBurstOfSpeed) {
    Play();
    Stick(0, 1);
    RunSeconds(2);
    const float runningSpeed = Length(Velocity());
    Stick(0, 0);
    float fastest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        // The peak is taken over all frames, since a false burst could last for a single one.
        fastest = Max(fastest, Length(Player().WorldVelocity));
    }
    // Without a full stop within the 180 frames, the change in how motion is measured would not
    // have been tested.
    ASSERT_EQ(Velocity(), Vector3::Zero);
    EXPECT_LT(fastest, 1.5f * runningSpeed);
}

TEST_F(SharedStatesTest, TheGoalHoldsThePlayerAndEndsThePowerUps) {
    Play(
        R"([{"name": "Goal", "position": [5, 0, 5], "rotation": [0, 90, 0], "components": [{"type": "PlayerGoal"}]}])");
    Player().GrantPowerUp("Invincible");
    Player().OnGoalRing(FindComponent<PlayerGoal>());
    Stick(0, 1);
    RunSeconds(1);
    EXPECT_EQ(State(), "Result");
    // He is brought to the goal's place and takes its heading: turned by 90 degrees, it faces
    // right. The held stick does not move him away.
    EXPECT_THAT(Player().Position(), IsNear({5, 0.25f, 5}, 0.01f));
    EXPECT_THAT(Player().Forward(), IsNear(Vector3::Right));
    EXPECT_FALSE(Player().HasInvincibility);
}

TEST_F(SharedStatesTest, AFallSlidesDownASlopeThatTheProbeCannotReach) {
    // The box is tilted by 70 degrees and falls away toward positive z. Its face meets the floor
    // about 10 / tan 70 = 3.6 units out, so landing beyond 3 means that he slid down it.
    Play(R"([{"name": "Cliff", "layer": "PlayerCollision", "position": [0, 10, 0], "rotation": [70, 0, 0],
              "components": [{"type": "BoxCollider", "Size": [20, 0.2, 30]}]}])",
         {.Start = {0, 14, 0}});
    ASSERT_TRUE(RunUntilState("Ground", 4));
    EXPECT_LT(Player().Position().y, 0.3f);
    EXPECT_GT(Player().Position().z, 3);
}

TEST_F(SharedStatesTest, APlayerWhoDropsStraightOntoAPropCanSteerOffIt) {
    Play(R"([{"template": "DefaultPrefabs/Objects/Common/Lever"}])", {.Start = {0, 3, 0}});
    RunSeconds(2);
    // Resting on the prop still counts as Air. The stick has to move him from there although he
    // has no fall left to carry him.
    ASSERT_EQ(State(), "Air");
    Stick(0, 1);
    EXPECT_TRUE(RunUntilState("Ground", 2));
}

// The companions' moves of their own steer by the same rule: Torva's fire claw, begun as he jumped from the top of a
// balance ball, went nowhere.
TEST_F(SharedStatesTest, AMoveOfACompanionsOwnBegunOnAPropCarriesHimOff) {
    Play(R"([{"components": [{"type": "BoxCollider", "Size": [0.7, 1.5, 0.8], "Center": [0, 0.75, 0]}]}])",
         {.Character = "torva", .Start = {0, 3, 0}});
    RunSeconds(2);
    ASSERT_EQ(State(), "Air");
    // Remembered so that the last check measures how far the move has carried him from the top of
    // the box.
    const Vector3 perch = Player().Position();
    Player().SetMachineState("StateJump"); // as a ride lets go of him with a jump
    // Waits for the awkward moment when the state is still Jump but he has stopped moving.
    ASSERT_TRUE(RunUntil([&] { return State() == "Jump" && Velocity() == Vector3::Zero; }, 3)); // back on top
    Press("Button X");
    RunFrames(2);
    ASSERT_EQ(State(), "FireClaw");
    EXPECT_TRUE(RunUntil([&] { return Distance(Player().Position(), perch) > 1.5f; }, 2));
}

TEST_F(SharedStatesTest, ARunnerOnABankIsNotPressedIntoTheWallThatGuidesHim) {
    // The ground is banked by 25 degrees, and the guide is 2 wide with its middle at x 6.
    Play(R"([{"layer": "PlayerCollision", "position": [0, -0.5, 0], "rotation": [0, 0, 25],
              "components": [{"type": "BoxCollider", "Size": [60, 1, 900]}]},
             {"layer": "PlayerGuide", "position": [6, 0, 0], "components": [{"type": "BoxCollider", "Size": [2, 60, 900]}]}])",
         {.Character = "varko_fast", .Start = {0, 0.1f, 0}, .HasFloor = false});
    Player().SetRotation(Euler({0, 50, 0}));
    Stick(0, 1);
    EXPECT_FALSE(RunUntil([&] { return Player().Position().x > 4.9f; }, 5)); // the wall's face is at 5
    // Shows that he did reach the wall, as a runner who never came near it would pass the check
    // above.
    EXPECT_GT(Player().Position().x, 4.5f);
}

TEST_F(SharedStatesTest, FallingIntoShallowWaterSplashesAndRipples) {
    // Centred on the floor's level, the box reaches 0.8 above it, so he falls through the surface
    // and still lands on the ground.
    Play(R"([{"name": "Pond", "layer": "TriggerCollider", "tag": "Water",
              "components": [{"type": "BoxCollider", "Size": [20, 1.6, 20], "IsTrigger": true}]}])",
         {.Start = {0, 3, 0}});
    ASSERT_TRUE(RunUntilState("Ground"));
    EXPECT_TRUE(FindObject("Splash(Clone)"));
    EXPECT_TRUE(FindObject("Ripples(Clone)"));
}

} // namespace
} // namespace game
