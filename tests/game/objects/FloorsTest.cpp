/*
 * Checks that moving floors take a standing player along and do not hold on to one who jumps. The
 * first test pushes a raft by hand, one small move per frame, so the expected position follows
 * from the number of frames. The second lets a floor slide by itself and records how far the
 * player slips from the starting offset.
 */
#include "tests/support/PlayTest.h"

namespace game {
namespace {

using MovingFloorsTest = PlayTest;

TEST_F(MovingFloorsTest, BothKindsCarryAStandingPlayerAndLetGoOfAJumpingOne) {
    for (const char* carrier : {R"({"type": "PlayerParenter", "UseCollision": true})",
                                R"({"type": "PlayerMovingFloor", "RigidBody": "."})"}) {
        SCOPED_TRACE(carrier);
        Play(Format(R"([{{"name": "Raft", "layer": "PlayerCollision", "position": [0, -0.5, 0], "components": [
            {{"type": "BoxCollider", "Size": [9, 1, 9]}}, {{"type": "RigidBody", "IsKinematic": true}}, {}]}}])",
                    carrier),
             {.HasFloor = false});
        const auto raft = The<RigidBody>("Raft");
        const auto sail = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                raft->MovePosition(raft->Position() + Vector3::Right * 0.05f);
                RunFrames(1);
            }
        };
        sail(60);
        // 60 frames of 0.05 carry the raft to 3, and the tolerance allows the player to trail by
        // about two frames.
        EXPECT_NEAR(Player().Position().x, 3, 0.11f);

        Hold("Button A");
        sail(20);
        Release("Button A");
        EXPECT_FALSE(Player().Object().Parent());
        // The raft has moved on to 4 by now, so a player still carried in the air would be well
        // past this limit.
        EXPECT_LT(Player().Position().x, 3.3f);
    }
}

TEST_F(MovingFloorsTest, TheCarryingFloorTakesAStandingPlayerBackAndForthWithoutParentingThem) {
    // It starts at the far end of its first slide, 6.3 back from where it is placed.
    Play(R"([{"template": "Stages/Test/CarryingFloor", "position": [0, 0.85, 6]}])",
         {.Start = {0, 0.85, -0.3f}, .HasFloor = false});
    const auto slab = FindObject("Slab");
    // The slab begins at 6 - 6.3 = -0.3, the same z as the player's start.
    const float offset = Player().Position().z - slab->Position().z;
    float nearest = Infinity, farthest = -Infinity, drift = 0;
    for (int frame = 0; frame < 10 * FramesPerSecond; ++frame) {
        RunFrames(1);
        nearest = Min(nearest, slab->Position().z);
        farthest = Max(farthest, slab->Position().z);
        drift = Max(drift, Abs(Player().Position().z - slab->Position().z - offset));
    }
    EXPECT_NEAR(farthest - nearest, 6.3f, 0.05f);
    EXPECT_LT(drift, 0.3f);
    EXPECT_FALSE(Player().Object().Parent());
}

} // namespace
} // namespace game
