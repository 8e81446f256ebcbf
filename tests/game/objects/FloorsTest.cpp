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
        EXPECT_NEAR(Player().Position().x, 3, 0.11f);

        Hold("Button A");
        sail(20);
        Release("Button A");
        EXPECT_FALSE(Player().Object().Parent());
        EXPECT_LT(Player().Position().x, 3.3f);
    }
}

} // namespace
} // namespace game
