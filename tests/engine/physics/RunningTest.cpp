/*
 * Drives a runner body at three speeds over meshes, boxes, triggers and a crate, and checks that
 * it is neither thrown up, slowed down nor let through. All tests but the one with the crate set
 * the velocity afresh before each single frame, so what a collision takes away shows in that
 * frame's velocity or in the place reached. WorstKick does this for the two tests on level ground:
 * it checks the distance itself and leaves the upward speed to its caller.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace engine {
namespace {

class RunningTest : public PhysicsTest, public testing::WithParamInterface<float> {
public:
    const float Speed = GetParam();

    /// Crosses 150 units of level ground while pressing down on it, and returns the highest upward speed.
    float WorstKick(Vector3 start, float pressure) {
        const auto runner = AddRunner(start + Vector3::Up * RunnerRadius);
        // The slight lean makes the path cross seams in both directions. Over 150 units it drifts
        // 3 to the side, which stays on the sheet, as that reaches from 2 units left of the start
        // to 6 right of it.
        const Vector3 heading = Normalized(Vector3{0.02f, 0, 1});
        // The cast drops the broken step: at speed 17 and 60 steps a second, 529.4 becomes 529.
        // The expected end below is therefore reckoned from steps and not from 150.
        const int steps = static_cast<int>(150 / Speed / StepLength);
        float kick = 0;
        for (int step = 0; step < steps; ++step) {
            runner->SetVelocity(heading * Speed + Vector3::Down * pressure);
            RunFrames(1);
            kick = Max(kick, runner->Velocity().y);
        }
        // Braking shows only in the position, since the velocity is set again before each step.
        EXPECT_THAT(runner->Position(),
                    IsNear(start + Vector3::Up * RunnerRadius + heading * (Speed * steps * StepLength), 0.1f));
        // Callers start several runs from the same place, so this runner must be gone before the
        // next one is added.
        DestroyImmediately(runner->Object());
        return kick;
    }
};
INSTANTIATE_TEST_SUITE_P(Speeds, RunningTest, testing::Values(17.0f, 55.0f, 120.0f));

TEST_P(RunningTest, SeamsOfAMeshNeitherKickNorBrake) {
    const Vector3 farOut{900, 200, 2500};
    AddSheet(8, 160, [&](int x, int z) { return farOut + Vector3(x - 2, 0, z - 2); });
    for (const float pressure : {0.0f, 0.4f, 10.0f}) EXPECT_LT(WorstKick(farOut, pressure), 0.05f) << pressure;
}

TEST_P(RunningTest, SeamsOfASlopeDoNotKick) {
    const Quaternion tilt = Euler(-25, 30, 10);
    const Vector3 start{-700, 150, 1200}, normal = tilt * Vector3::Up;
    AddSheet(8, 160, [&](int x, int z) { return start + tilt * Vector3(x - 2, 0, z - 2); });
    const auto runner = AddRunner(start + normal * RunnerRadius);
    runner->SetRotation(tilt);
    for (float covered = 0; covered < 150; covered += Speed * StepLength) {
        // The velocity is given in the slope's own axes, so -0.4 presses straight into the
        // surface.
        runner->SetVelocity(tilt * Vector3{0.02f * Speed, -0.4f, Speed});
        RunFrames(1);
        ASSERT_LT(Dot(runner->Velocity(), normal), 0.5f) << covered;
        ASSERT_NEAR(Dot(runner->Position() - start, normal), RunnerRadius, 0.03f) << covered;
    }
}

TEST_P(RunningTest, ThereIsNoWayOutOfAClosedRoom) {
    // A lopsided ball of thin triangles, facing inward and full of sharp corners.
    constexpr int Around = 9, Rows = 6;
    List<float> radii;
    for (int index = 0; index < Around * (Rows + 1); ++index) radii.push_back(Random().Range(2.0f, 7.0f));
    AddSheet(Around, Rows, [&](int x, int y) {
        // The end rows 0 and 6 share one radius, so that their corners fall on one point, and
        // column 9 repeats column 0. Without either the ball would not close.
        const float radius = y % Rows == 0 ? 5 : radii[y * Around + x % Around];
        return Euler(180.0f * y / Rows, -360.0f * (x % Around) / Around, 0) * Vector3::Up * radius;
    });
    const auto runner = AddRunner({});
    for (int dash = 0; dash < 150; ++dash) {
        const Vector3 heading = Random().OnUnitSphere();
        runner->SetRotation(LookRotation(heading)); // often sticks its head through a wall
        for (int step = 0; step < 20; ++step) {
            runner->SetVelocity(heading * Speed);
            RunFrames(1);
            // No corner lies further out than 7, nor does a flat triangle between corners, so a
            // centre beyond 7.5 has left the room.
            ASSERT_LT(Length(runner->Position()), 7.5f) << dash;
        }
    }
}

TEST_P(RunningTest, SeamsBetweenCollidersNeitherKickNorBrake) {
    // The slabs meet edge to edge with their tops at height 0, from z = -1.5 to 178.5, which is
    // enough for a run of 150.
    for (int slab = 0; slab < 60; ++slab) AddBox("Slab", {0, -0.5f, slab * 3.0f}, {20, 1, 3});
    for (const float pressure : {0.0f, 0.4f, 10.0f}) EXPECT_LT(WorstKick({}, pressure), 0.05f) << pressure;
}

TEST_P(RunningTest, ThinTriggersAreNoticedAndThinWallsHoldFromBothSides) {
    AddSheet(1, 1, [](int x, int y) { return Vector3(x * 40 - 20, y * 40 - 20, 0); });
    AddBox("Gate", {0, 0, -3}, {40, 40, 0.2f}, true);
    const TouchLog& gate = LogOf(AddBox("Gate", {0, 0, 3}, {40, 40, 0.2f}, true));
    for (int run = 0; run < 40; ++run) {
        const float side = run % 2 == 0 ? 1 : -1;
        // The start shifts a little with each run, so that steps fall differently around the gate.
        // At speed 120 a step covers 2 units, ten times the gate's thickness.
        const auto runner = AddRunner({0, 0, side * (5 + run * 0.051f)});
        const TouchLog& log = LogOf(runner->Object());
        for (int step = 0; step < 30; ++step) {
            runner->SetVelocity({1, 0, -side * Speed});
            RunFrames(1);
        }
        EXPECT_NEAR(runner->Position().z, side * RunnerRadius, 0.02f);
        EXPECT_THAT(runner->Velocity(), IsNear({1, 0, 0}, 0.1f));
        // A fast runner may touch the sheet before its leaving of the gate is noticed, so both
        // orders count.
        EXPECT_THAT(log.Events, testing::AnyOf("+Gate -Gate +Sheet ", "+Gate +Sheet -Gate "));
        DestroyImmediately(runner->Object());
    }
    EXPECT_GE(gate.Stays, 20) << "every second run passes this gate, and each passage stays at least once";
}

TEST_P(RunningTest, ALoopIsRunAtFullPaceWithTheGroundInReach) {
    constexpr float Radius = 8;
    constexpr int Facets = 72;
    AddSheet(2, Facets, [](int x, int facet) {
        return Vector3(x * 4 - 4, 0, 0) + Euler(-360.0f * facet / Facets, 0, 0) * Vector3::Down * Radius;
    });
    const auto runner = AddRunner({0.5f, RunnerRadius - Radius, 0});
    // Two laps, as one is 2 * Pi * Radius.
    for (float covered = 0; covered < 4 * Pi * Radius; covered += Speed * StepLength) {
        RaycastHit ground;
        ASSERT_TRUE(Raycast(runner->Position(), -runner->Up(), ground, 0.5f, {"Default"})) << covered;
        // Both arguments are worked out before the pose changes, so place and turn start from the
        // same Up().
        runner->Object().SetPose(ground.Point + runner->Up() * RunnerRadius,
                                 FromToRotation(runner->Up(), ground.Normal) * runner->Rotation());
        runner->SetVelocity(runner->Forward() * Speed);
        const Vector3 before = runner->Position();
        RunFrames(1);
        ASSERT_GT(Distance(runner->Position(), before), 0.97f * Speed * StepLength) << covered;
    }
}

TEST_P(RunningTest, ACrateIsPushedAndNotPassed) {
    AddFloor()->GetComponent<Collider>()->Friction = 0;
    const auto crate = AddCrate({0, 0.5f, 5});
    const auto runner = AddRunner({0, RunnerRadius, 0});
    runner->SetVelocity({0, 0, Speed});
    ASSERT_TRUE(RunUntil([&] { return crate->Velocity().z > 1; }, 1));
    EXPECT_LT(runner->Position().z, crate->Position().z);
    // The velocity was given just once, so the crate's speed comes out of the runner's. The plain
    // sum stands for momentum only while both have the same mass.
    EXPECT_NEAR(runner->Velocity().z + crate->Velocity().z, Speed, Speed * 0.01f);
}

} // namespace
} // namespace engine
