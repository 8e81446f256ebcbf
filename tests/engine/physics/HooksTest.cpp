/*
 * Checks when contact and trigger hooks fire, and that they cope with sleep, teleports, late
 * listeners, filters and changes made from inside a hook. Each test builds objects, hangs a
 * TouchLog on those it watches, runs frames and then reads the log. Names preceded by a plus or
 * minus sign give the order of beginnings and ends, while stays are merely counted.
 */
#include "tests/engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using HooksTest = PhysicsTest;

TEST_F(HooksTest, ContactsReachBothSidesAndLastThroughSleep) {
    const TouchLog& floor = LogOf(AddFloor());
    const auto body = AddCrate({0, 0.6f, 0});
    const TouchLog& crate = LogOf(body->Object());
    body->SetVelocity({0, -3, 0});
    ASSERT_TRUE(RunUntil([&] { return body->IsSleeping(); }));
    EXPECT_THAT(crate.Normal, IsNear(Vector3::Up));
    EXPECT_THAT(floor.Normal, IsNear(Vector3::Down));
    // The crate's underside starts 0.1 above the floor, so gravity adds a little to its speed of 3
    // before they meet.
    EXPECT_NEAR(crate.RelativeVelocity.y, 3.5f, 0.3f);
    EXPECT_EQ(floor.RelativeVelocity, -crate.RelativeVelocity);

    const int stays = floor.Stays;
    RunFrames(5);
    // Both bodies are at rest by now, yet a stay is still due for each frame.
    EXPECT_EQ(floor.Stays, stays + 5);
    body->SetPosition({0, 9, 0});
    RunFrames(1);
    EXPECT_EQ(crate.Events, "+Floor -Floor ");
    EXPECT_EQ(floor.Events, "+Crate -Crate ");
}

TEST_F(HooksTest, TriggersNoticeTeleportedKinematicAndNewlyEnabledColliders) {
    AddFloor();
    const auto zone = AddBox("Zone", {}, {4, 4, 4}, true);
    const auto crate = AddCrate({0, 0, -10});
    crate->SetKinematic(true);
    TouchLog& log = LogOf(zone);
    const auto step = [&] {
        RunFrames(1);
        // Taking the text also empties it, so a step reports just its own events.
        return std::exchange(log.Events, "");
    };
    // The zone reaches 2 from the origin, and the crate jumps from 10 in front of it to 10 behind.
    crate->SetPosition({0, 0, 10});
    EXPECT_EQ(step(), "") << "scenery has no body, and a teleport crosses nothing";
    crate->SetPosition({});
    EXPECT_EQ(step(), "+Crate ");
    EXPECT_EQ(step(), "");
    // The step in which a touch begins counts no stay, so two steps inside give one.
    EXPECT_EQ(log.Stays, 1);
    crate->GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(step(), "-Crate ");
    crate->GetComponent<Collider>()->SetEnabled(true);
    EXPECT_EQ(step(), "+Crate ");
    // This time the zone moves away while the crate stands still.
    zone->SetPosition({0, 0, 10});
    EXPECT_EQ(step(), "-Crate ");

    crate->Continuous = true;
    // The zone now spans 8 to 12 along z, and the move from 0 to 20 ends beyond it. A swept move
    // must still report the crossing, with its end one step later.
    crate->MovePosition({0, 0, 20});
    EXPECT_EQ(step(), "+Crate ");
    EXPECT_EQ(step(), "-Crate ");
}

TEST_F(HooksTest, TouchesThatNobodyHeardOfStillStayAndEnd) {
    const auto floor = AddFloor(), zone = AddBox("Zone", {}, {4, 4, 4}, true);
    const auto crate = AddCrate({0, 0.5f, 0});
    RunSeconds(1);
    ASSERT_TRUE(crate->IsSleeping());
    // The logs are added only after the touches began, so their beginnings are missing but stays
    // and ends must arrive.
    const TouchLog &floorLog = LogOf(floor), &zoneLog = LogOf(zone);
    RunFrames(3);
    crate->SetPosition({0, 9, 0});
    RunFrames(1);
    for (const TouchLog* log : {&floorLog, &zoneLog}) {
        EXPECT_EQ(log->Stays, 3);
        EXPECT_EQ(log->Events, "-Crate ");
    }
}

TEST_F(HooksTest, LayersAndIgnoredPairsKeepThingsApart) {
    const auto floor = AddFloor();
    floor->SetLayer("Object/PlayerOnlyCol");
    const auto crate = AddCrate({3, 0.5f, 0}), runner = AddRunner({0, RunnerRadius, 0});
    runner->SetUseGravity(true);
    RunSeconds(1);
    // The floor's layer lets the crate fall through but carries the runner.
    EXPECT_LT(crate->Position().y, -2);
    EXPECT_GT(runner->Position().y, 0);

    IgnoreCollisions(*floor, runner->Object());
    // Switching the floor off and on must not make it forget the ignored pair.
    floor->SetActive(false);
    floor->SetActive(true);
    RunSeconds(1);
    EXPECT_LT(runner->Position().y, -2);
}

TEST_F(HooksTest, AHookMayChangeAnything) {
    // One deed below loads this scene from within a hook.
    ExtraData.Write("scenes/Empty.json", R"({"objects": []})");
    const std::function<void(SceneObject&)> deeds[] = {
        [](SceneObject& object) { Destroy(object); },
        [](SceneObject& object) { DestroyImmediately(object); },
        [](SceneObject& object) { DestroyImmediately(object.GetComponent<RigidBody>()); },
        [](SceneObject& object) { DestroyImmediately(object.GetComponent<Collider>()); },
        [](SceneObject& object) { object.SetActive(false); },
        [](SceneObject& object) { object.SetParent(CreateObject("Holder")); },
        [&](SceneObject&) { TheWorld->Scenes.Load("Empty"); },
        [&](SceneObject& object) { AddCrate(object.Position() + Vector3::Up * 9); },
        [](SceneObject& object) {
            object.Translate({0, OverlapSphere({}, 9).Count() * 1.0f, 0});
        },
    };
    for (const auto& deed : deeds) {
        // A deed strikes either the object whose hook is running or the one it touched.
        for (const bool toItself : {false, true}) {
            Relaunch();
            int calls = 0;
            for (const auto& object :
                 {AddFloor(), AddBox("Zone", {}, {4, 4, 4}, true), Ref<SceneObject>(&AddCrate({0, 0.5f, 0})->Object()),
                  Ref<SceneObject>(&AddRunner({0.7f, RunnerRadius, 0})->Object())}) {
                // The object is captured by value, because the loop's own variable is gone by the
                // time the hook runs.
                LogOf(object).OnEnter = [&, object](Collider& other) {
                    ++calls;
                    deed(toItself ? *object : other.Object());
                };
            }
            RunFrames(5);
            // Without this the test would pass even if no hook had fired.
            EXPECT_GT(calls, 0);
        }
    }
}

} // namespace
} // namespace engine
