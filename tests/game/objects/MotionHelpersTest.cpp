/*
 * Watches helpers at work over time instead of reading them once: a child that must keep its
 * direction while its parent turns, an effect that restarts after random waits, and rain on the
 * lens that depends on where the player stands. Each test builds its scene with Play(), lets
 * frames pass and then compares what the scene shows.
 */
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/options/Settings.h"
#include "game/effects/weather/CameraWaterDrops.h"
#include "game/enemies/shots/TimedBomb.h"
#include "tests/support/PlayTest.h"

// The small helpers that turn a placed object, or play its effects again and again.

namespace game {
namespace {

using MotionHelpersTest = PlayTest;

TEST_F(MotionHelpersTest, ABombsSparksTrailItsFlightAndASnowballsPowderStaysLevelAsItRolls) {
    Play(R"([{"template": "@BrokenSnowBall", "name": "Ball", "position": [-10, 1.3, 20],
               "components": [{"type": "RigidBody", "Velocity": [6, 0, 0]}]}])");
    const auto bomb = Spawn(R"({"template": "Enemies/Shots/Bomb", "position": [0, 30, 30]})");
    bomb->GetComponent<TimedBomb>()->Player = Player().Object();
    const auto fuse = bomb->FindChild("Fuse");
    bomb->GetComponent<RigidBody>()->SetVelocity({3, 6, 0});
    // The spin makes the bomb tumble, so a fuse that merely turned with its parent would fail. The
    // comparison uses the velocity after 0.3 seconds, not the one it was thrown with.
    bomb->GetComponent<RigidBody>()->SetAngularVelocity({0, 0, 9});
    RunSeconds(0.3f);
    const Vector3 flight = Normalized(bomb->GetComponent<RigidBody>()->Velocity());
    EXPECT_THAT(fuse->Forward(), IsNear(flight, 0.05f)) << "however it tumbles";

    const auto ball = FindObject("Ball");
    // Without a real roll the check on the powder would pass even if nothing kept it level.
    EXPECT_GT(Angle(ball->Rotation(), Quaternion::Identity), 30) << "it has rolled";
    EXPECT_THAT(ball->FindChild("Powder")->Rotation() * Vector3::Up, IsNear(Vector3::Up, 1e-3f));
}

TEST_F(MotionHelpersTest, AReplayedEffectWaitsItsFirstTimeAndThenAnyOfItsTimesAtRandom) {
    Play();
    const auto steam = Spawn(R"({"components": [
        {"type": "ParticleSystem", "Loop": false, "Duration": 0.3, "Rate": 30, "Lifetime": 0.2},
        {"type": "ParticleSystemPlayer", "FX": ["."], "LoopTimeRanges": [2, 5]}]})")
                           ->GetComponent<ParticleSystem>();
    std::vector<float> starts;
    bool wasPlaying = steam->IsPlaying();
    const float begun = Now();
    while (Now() - begun < 40) {
        RunFrames(1);
        // Counts a start when playing follows not playing. The effect neither loops nor lasts as
        // long as the shortest wait, so successive starts stay apart.
        if (steam->IsPlaying() && !wasPlaying) starts.push_back(Now() - begun);
        wasPlaying = steam->IsPlaying();
    }
    // The slowest case starts at 2 and then every 5 seconds: 2, 7, 12 and so on to 37, which makes
    // 8 within 40 seconds.
    ASSERT_GE(starts.size(), 8u);
    EXPECT_NEAR(starts[0], 2, 0.05f);
    std::set<int> waits;
    for (size_t index = 1; index < starts.size(); ++index) {
        const float wait = starts[index] - starts[index - 1];
        EXPECT_TRUE(Abs(wait - 2) < 0.05f || Abs(wait - 5) < 0.05f) << wait;
        waits.insert(RoundToInt(wait));
    }
    // Both waits must have turned up; rounding folds the frame-sized differences into whole
    // seconds.
    EXPECT_EQ(waits, (std::set<int>{2, 5}));
}

TEST_F(MotionHelpersTest, NoRainRunsDownTheLensUnderTheParasolOfTheProvingGround) {
    Settings::Options().CameraLensFX = 1;
    Play(R"([{"template": "Stages/Test/Props"}])", {.Section = "B"});
    const auto drops = FindComponent<CameraWaterDrops>();
    ASSERT_TRUE(drops && drops->IsEnabled()) << "it rains in the second section";
    const auto small = drops->FX[1];
    RunFrames(2);
    EXPECT_TRUE(small->Emitting);
    Teleport(FindObject("Parasol")->Position());
    RunFrames(2);
    EXPECT_FALSE(small->Emitting);
    // Four units to the side is out from under the parasol, so the drops must return and not stay
    // off for good.
    Teleport(FindObject("Parasol")->Position() + Vector3{0, 0, 4});
    RunFrames(2);
    EXPECT_TRUE(small->Emitting);
}

} // namespace
} // namespace game
