/*
 * Runs whole simulations of bodies and joints and checks where they end up, how fast they move and
 * whether they sleep. The tests set up a scene, apply velocities, forces or moves between frames,
 * and compare against values worked out from mass, time and size. Tolerances allow for the solver,
 * while exact comparison marks what must hold to the bit, such as a velocity of zero at rest. The
 * last two tests guard properties of the step itself, its memory use and its repeatability.
 */
#include "engine/physics/Joint.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tests/support/Allocations.h"

namespace engine {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, AStackComesToRestAndFallsWhenItsFloorGoes) {
    for (const bool onMesh : {false, true}) {
        Relaunch();
        const auto floor =
            onMesh ? AddSheet(20, 20, [](int x, int z) { return Vector3(x - 10, 0, z - 10); }) : AddFloor();
        List<Ref<RigidBody>> crates;
        // The crates start 0.2 above the floor and 0.1 apart, each shifted 0.1 sideways, so the
        // stack has to absorb small impacts without toppling.
        for (int level = 0; level < 3; ++level) crates.push_back(AddCrate({0.1f * level, 0.7f + 1.1f * level, 0.2f}));
        RunSeconds(3);
        // Three unit cubes at rest put the centre of the top one at 2.5.
        EXPECT_THAT(crates[2]->Position(), IsNear({0.2f, 2.5f, 0.2f}, 0.06f)) << onMesh;
        EXPECT_TRUE(crates[2]->IsSleeping());
        EXPECT_EQ(crates[2]->Velocity(), Vector3::Zero);

        // Sleeping crates must notice that their support is gone, or they would hang in the air.
        floor->SetActive(false);
        RunSeconds(1);
        // One second of free fall gives a speed equal to gravity, so waking must come without
        // delay.
        EXPECT_NEAR(crates[2]->Velocity().y, -Gravity, 0.3f);
    }
}

TEST_F(RigidBodyTest, ABodyThatNeverSleepsStillReadsZeroAtRest) {
    AddFloor();
    const auto runner = AddRunner({0, 3, 0});
    runner->SetUseGravity(true);
    RunSeconds(2);
    EXPECT_FALSE(runner->IsSleeping());
    // The solver may leave a tiny remainder on a resting body that stays awake, and it must not
    // show here.
    EXPECT_EQ(runner->Velocity(), Vector3::Zero);
    EXPECT_THAT(runner->Position(), IsNear({0, RunnerRadius, 0}, 0.005f));
}

TEST_F(RigidBodyTest, EveryShapeIsPushedOutOfTheFloorAndSettles) {
    AddFloor();
    // Raising the middle of the nine corners makes a low pyramid with a flat rim.
    const auto lump = AddSheet(2, 2, [](int x, int z) { return Vector3(x - 1, x == 1 && z == 1 ? 1 : 0, z - 1); });
    const auto ball = Spawn(R"({"components": [{"type": "SphereCollider"}]})");
    const auto log = Spawn(R"({"components": [{"type": "CapsuleCollider", "Direction": "X"}]})");
    float x = 0;
    for (const auto& object : {lump, ball, log}) {
        // Placed at x = 5, 10 and 15, all three begin partly below the floor, so the solver has to
        // push them out.
        object->SetPosition({x += 5, -0.2f, 0});
        object->AddComponent<RigidBody>();
    }
    RunSeconds(3);
    for (const auto& object : {lump, ball, log}) {
        EXPECT_NEAR(object->GetComponent<Collider>()->WorldBounds().Low.y, 0, 0.03f);
        EXPECT_TRUE(object->GetComponent<RigidBody>()->IsSleeping());
    }
}

TEST_F(RigidBodyTest, ForcesHeedTheirModes) {
    struct Case {
        ForceMode Mode;
        float Speed;
    };
    // With a mass of 2 and a push of 6, the modes that heed mass give half the speed, and the
    // lasting ones act for one step's length.
    for (const auto& [mode, speed] :
         {Case{ForceMode::Force, 3 * StepLength}, Case{ForceMode::Acceleration, 6 * StepLength},
          Case{ForceMode::Impulse, 3}, Case{ForceMode::VelocityChange, 6}}) {
        Relaunch();
        const auto crate = AddCrate({});
        crate->SetMass(2);
        crate->AngularDrag = 0;
        // Holding the height keeps gravity out of the expected velocity.
        crate->FreezePosition({.Y = true});
        // The push is 0.1 off the centre, so it turns the crate too. As an impulse it gives 0.1 *
        // 6 = 0.6 about -y, and a moment of inertia of 2 / 6 makes that 1.8.
        crate->AddForceAtPosition({0, 0, 6}, {0.1f, 0, 0}, mode);
        // The second frame would reveal a push that was applied again.
        RunFrames(2);
        EXPECT_THAT(crate->Velocity(), IsNear({0, 0, speed}));

        // A unit cube's moment of inertia is a sixth of its mass.
        EXPECT_THAT(crate->AngularVelocity(), IsNear({0, -0.1f * speed * 6, 0}));
    }
}

TEST_F(RigidBodyTest, AKickLandsOnTopOfAVelocityWrittenBeforeTheNextStep) {
    const auto crate = AddCrate({});
    crate->SetUseGravity(false);
    crate->AddForce({0, 0, 4}, ForceMode::Impulse);
    // The velocity is written after the kick but replaces only what was there before it, so the
    // kick still counts.
    crate->SetVelocity({2, 0, 0});
    EXPECT_THAT(crate->Velocity(), IsNear({2, 0, 4}));

    // Once stepped, the kick has landed, and a new velocity stands alone.
    RunFrames(1);
    crate->SetVelocity({2, 0, 0});
    EXPECT_THAT(crate->Velocity(), IsNear({2, 0, 0}));

    crate->AddForce({0, 0, 4}, ForceMode::VelocityChange);
    // Turning kinematic drops the waiting kick, so it must not come back with the body's return to
    // dynamic.
    crate->SetKinematic(true);
    crate->SetKinematic(false);
    crate->SetVelocity({});
    EXPECT_EQ(crate->Velocity(), Vector3::Zero);
}

TEST_F(RigidBodyTest, AnExplosionFadesWithDistance) {
    const auto near = AddCrate({3, 0, 0}), far = AddCrate({0, 0, 11});
    for (const auto& crate : {near, far}) crate->AddExplosionForce(8, {}, 10, 0, ForceMode::Impulse);
    // Distance is measured to the nearest face, at 2.5 and not 3, so three quarters of the push
    // are left. The far crate's face is at 10.5, outside the radius.
    EXPECT_THAT(near->Velocity(), IsNear({8 * (1 - 2.5f / 10), 0, 0}, 1e-3f));
    EXPECT_EQ(far->Velocity(), Vector3::Zero);
}

TEST_F(RigidBodyTest, ABouncyBallReturnsWithItsShareOfTheSpeed) {
    AddFloor();
    // The swept path and the ordinary one must give the same bounce.
    for (const bool continuous : {false, true}) {
        const auto ball = Spawn(R"({"position": [0, 1, 0], "components": [{"type": "SphereCollider", "Bounciness": 0.5},
            {"type": "RigidBody", "UseGravity": false, "Velocity": [0, -8, 0]}]})")
                              ->GetComponent<RigidBody>();
        ball->Continuous = continuous;
        RunFrames(10);
        // Half of the speed of 8 comes back, pointing up.
        EXPECT_THAT(ball->Velocity(), IsNear({0, 4, 0}, 0.05f));
        DestroyImmediately(ball->Object());
    }
}

TEST_F(RigidBodyTest, ChildCollidersBelongToTheNearestBodyAbove) {
    AddFloor();
    const auto table = CreateObject("Table");
    const auto left = AddBox("Leg", {-1, 2, 0}, Vector3::One), right = AddBox("Leg", {3, 2, 0}, Vector3::One);
    left->SetParent(table);
    right->SetParent(table);
    const auto body = table->AddComponent<RigidBody>();
    const TouchLog& log = LogOf(table);
    // Two equal legs at x = -1 and 3 balance at 1.
    EXPECT_THAT(body->WorldCenterOfMass(), IsNear({1, 2, 0}));
    RunSeconds(2);
    // The legs' undersides are at 1.5, so the table sinks by that much until they stand.
    EXPECT_THAT(table->Position(), IsNear({0, -1.5f, 0}, 0.03f));
    // Each leg is a collider of its own and reports its own contact to the body above it.
    EXPECT_EQ(log.Events, "+Floor +Floor ");

    // Without its parent the leg leaves the body, which must then weigh the remaining one alone.
    right->SetParent(nullptr);
    EXPECT_THAT(body->WorldCenterOfMass(), IsNear(left->Position()));
}

TEST_F(RigidBodyTest, AKinematicMoveCarriesASleepingLoad) {
    const auto lift = AddBox("Lift", {0, -0.5f, 0}, {4, 1, 4})->AddComponent<RigidBody>();
    lift->SetKinematic(true);
    const auto crate = AddCrate({0, 0.5f, 0});
    // The load has to be asleep first, because the lift's move must wake it.
    ASSERT_TRUE(RunUntil([&] { return crate->IsSleeping(); }));
    for (int step = 0; step < 120; ++step) {
        // Over 120 steps this adds up to 2 along x and 2 up, and friction must carry the crate
        // sideways.
        lift->MovePosition(lift->Position() + Vector3{1, 1, 0} * StepLength);
        RunFrames(1);
    }
    EXPECT_THAT(lift->Position(), IsNear({2, 1.5f, 0}, 1e-3f));
    EXPECT_THAT(crate->Position(), IsNear({2, 2.5f, 0}, 0.1f));
}

TEST_F(RigidBodyTest, ADynamicBodyFollowsItsParentOnce) {
    const auto lift = AddBox("Lift", {0, -0.5f, 0}, {4, 1, 4})->AddComponent<RigidBody>();
    lift->SetKinematic(true);
    const auto runner = AddRunner({0, RunnerRadius, 0});
    runner->Object().SetParent(lift->Object());
    for (int step = 0; step < 20; ++step) {
        // The first ten moves are physical and the rest are plain teleports of the parent. Both
        // shift the child by 0.1, so 20 of them make 2, and counting a move through both parent
        // and contact would overshoot.
        if (step < 10) lift->MovePosition(lift->Position() + Vector3{0.1f, 0.1f, 0});
        else lift->Object().Translate({0.1f, 0.1f, 0});
        RunFrames(1);
    }
    EXPECT_THAT(runner->Position(), IsNear({2, 2 + RunnerRadius, 0}, 0.01f));
    // Being carried by the parent does not count as the body's own velocity.
    EXPECT_EQ(runner->Velocity(), Vector3::Zero);
}

TEST_F(RigidBodyTest, NestedBodiesMoveEachByItself) {
    const auto child = AddCrate({5, 0, 0}), parent = AddCrate({});
    child->Object().SetParent(parent->Object());
    child->SetUseGravity(false);
    child->SetVelocity({0, 0, 1});
    RunFrames(60);
    // The parent falls for a second meanwhile, but the child keeps its height and drifts by its
    // own speed.
    EXPECT_THAT(child->Position(), IsNear({5, 0, 1}, 1e-3f));
}

TEST_F(RigidBodyTest, AHingeSwingsToItsLimitAndBreaksUnderLoad) {
    const auto flap = AddCrate({0, 0, 2});
    const auto joint = flap->Object().AddComponent<Joint>();
    joint->Kind = Joint::Type::Hinge;
    // The anchor puts the hinge at the world's origin, 2 behind the crate's centre, and with no
    // connected body it is fixed to the world.
    joint->Anchor = {0, 0, -2};
    joint->Twist = {-10, 30};
    joint->BreakForce = 1000;
    RunSeconds(2);
    // Positive pitch points down, so gravity swings the crate to the upper limit of 30 degrees,
    // about 1 below the hinge.
    EXPECT_THAT(flap->Position(), IsNear(Euler(30, 0, 0) * Vector3{0, 0, 2}, 0.05f));

    flap->AddForce({100, 0, 0}, ForceMode::Impulse);
    RunSeconds(1);
    // A broken joint is destroyed, which empties the reference to it.
    EXPECT_FALSE(joint);
    EXPECT_LT(flap->Position().y, -4);
}

TEST_F(RigidBodyTest, JoinedBodiesStayTogetherWithoutColliding) {
    AddFloor();
    // The two crates overlap by 0.2 in height, so they would push each other apart if joined
    // bodies collided.
    const auto chest = AddCrate({0, 2, 0}), head = AddCrate({0.2f, 2.8f, 0});
    const auto neck = head->Object().AddComponent<Joint>();
    neck->ConnectedBody = chest;
    neck->Anchor = {0, -0.4f, 0};
    const TouchLog& log = LogOf(head->Object());
    chest->SetVelocity({6, 3, 1});
    RunSeconds(3);
    // The head's anchor and the chest's point (0.2, 0.4, 0) started at the same place and must
    // still meet.
    EXPECT_THAT(head->Object().TransformPoint(neck->Anchor),
                IsNear(chest->Object().TransformPoint({0.2f, 0.4f, 0}), 0.05f));
    EXPECT_THAT(log.Events, testing::Not(testing::HasSubstr("Crate")));

    // With its partner gone the head is free again and drops to rest on the floor.
    Destroy(chest->Object());
    RunSeconds(2);
    EXPECT_NEAR(head->Position().y, 0.5f, 0.05f);
}

TEST_F(RigidBodyTest, ARagdollLandsInOnePieceAndSleeps) {
    AddSheet(40, 40, [](int x, int z) { return Vector3(x - 20, 0, z - 20); });
    const auto chest = AddCrate({0, 4, 0});
    chest->SetMass(4);
    List<Ref<Joint>> joints;
    for (const float heading : {0.0f, 90.0f, 180.0f, 270.0f}) {
        Ref<RigidBody> inner = chest;
        for (const float reach : {1.0f, 2.0f}) {
            const auto limb = Spawn(R"({"components": [{"type": "CapsuleCollider", "Radius": 0.15, "Height": 1,
                "Direction": "X"}, {"type": "RigidBody"}, {"type": "Joint", "Anchor": [-0.5, 0, 0], "Twist": [-20, 20]}]})");
            // The limbs are one long and centred 1 and 2 from the chest, so the inner ends lie at
            // 0.5 and 1.5, where the anchors are.
            limb->SetPose(chest->Position() + Euler(0, heading, 0) * Vector3::Right * reach, Euler(0, heading, 0));
            joints.push_back(limb->GetComponent<Joint>());
            // The exchange connects this limb to the body before it and makes it the one that the
            // next limb hangs from.
            joints.back()->ConnectedBody = std::exchange(inner, limb->GetComponent<RigidBody>());
        }
    }
    chest->AddExplosionForce(40, {-1, 3, -0.5f}, 10, 0, ForceMode::Impulse);
    ASSERT_TRUE(RunUntil([&] { return chest->IsSleeping(); }));
    EXPECT_GT(chest->Position().y, 0.45f);

    // One sleeper among joined bodies is woken by the rest.
    joints[1]->GetComponent<RigidBody>()->AddForce({0, 5, 0}, ForceMode::Impulse);
    RunFrames(1);
    // The chest is put to sleep alone while a joined limb is still moving.
    chest->Sleep();
    RunFrames(1);
    EXPECT_FALSE(chest->IsSleeping());
    for (const auto& joint : joints) {
        const Vector3 pivot = joint->Object().TransformPoint(joint->Anchor);
        // A pivot lies half a unit from the centre of the connected body, at the chest's face or
        // the end of the inner limb.
        EXPECT_NEAR(Distance(pivot, joint->ConnectedBody->Position()), 0.5f, 0.05f);
    }
}

TEST_F(RigidBodyTest, AStepAllocatesNothingOnceItsListsHaveGrown) {
    AddSheet(40, 40, [](int x, int z) { return Vector3(x - 20, 0, z - 20); });
    // The log makes the trigger hooks part of what is measured.
    LogOf(AddBox("Gate", {}, {1, 4, 4}, true));
    const auto crate = AddCrate({}), runner = AddRunner({});
    AddCrate({9, 5, 9})->Object().AddComponent<Joint>();
    const auto lap = [&] {
        // Both bodies return to their places, so the laps repeat the same work and need no longer
        // lists than before.
        crate->Object().SetPose({4, 0.6f, 0}, {});
        runner->SetPosition({-5, RunnerRadius, 0});
        for (int step = 0; step < 60; ++step) {
            // At 17 a second from x = -5 the runner passes the gate and runs into the crate, so a
            // lap covers triggers, contacts and queries.
            runner->SetVelocity({17, -1, 0});
            Raycast(runner->Position(), Vector3::Down);
            OverlapSphere(runner->Position(), 2);
            RunFrames(1);
        }
    };
    for (int warming = 0; warming < 3; ++warming) lap();
    // The text of the log grows by the test's own doing, so its room is set aside beforehand.
    LogOf(FindObject("Gate")).Events.reserve(1000);
    EXPECT_EQ(CountAllocations(lap), 0);
}

TEST_F(RigidBodyTest, APileFallsTheSameWayEveryTime) {
    const auto tumble = [&] {
        Relaunch();
        AddFloor();
        List<Ref<RigidBody>> crates;
        // The random offsets let neighbours overlap at the start, which makes the pile sensitive
        // to the slightest difference in solving.
        for (int index = 0; index < 20; ++index)
            crates.push_back(AddCrate(Random().InsideUnitSphere() + Vector3(0, 2 + index, 0)));
        RunSeconds(3);
        List<float> places;
        for (const auto& crate : crates) places.insert(places.end(), {crate->Position().x, crate->Position().y});
        return places;
    };
    // The floats must match exactly, which also needs Random to begin anew with each launch.
    EXPECT_EQ(tumble(), tumble());
}

} // namespace
} // namespace engine
