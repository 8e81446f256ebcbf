/*
 * Plays through the proving ground and a second ground, test_um, by running the game's frames and
 * feeding it input. Each test begins its scene afresh; the walks are steered by a Pilot, while the
 * drives set the player beside a vehicle, mount it by a key press and hold a button until a
 * position is reached or the time runs out. The test of the deck drives nothing and measures the
 * floor with rays instead.
 */
#include "engine/Physics.h"
#include "engine/input/Input.h"
#include "game/objects/props/PhysicsObj.h"
#include "game/setpieces/vehicles/Vehicle.h"
#include "tests/play/PlaythroughTest.h"

namespace game {
namespace {

using SectionsTest = PlaythroughTest;

TEST_F(SectionsTest, AWalkRoundTheProvingGroundPassesItsAreas) {
    ASSERT_TRUE(BeginIn("test_a_vk"));
    Pilot pilot(*this);
    pilot.RunTo({6, 0, -3}).RunTo({70, 0, -3}).RunTo({70, 0, 90}).RunTo({70, 0, -3}).RunTo({-45, 0, -3});
    pilot.RunTo({-45, 0, 90}).RunTo({-45, 0, 16}).RunTo({-5, 0, 16}).RunTo({0, 0, 0});
    ASSERT_TRUE(pilot.Outcome());
    EXPECT_TRUE(TakeErrors().empty());
    SaveAndReplay("test_a_vk", "test_a_vk");
}

TEST_F(SectionsTest, TheProvingGroundLeadsToEachSection) {
    // The player is set down 6 short of the portal and runs to 3 beyond it, from z 178 to 187, so
    // the run crosses it. Going through leaves the proving ground, hence the fresh start for each
    // portal.
    for (const auto& [portal, scene] : {std::pair{Vector3{-42, 0, 184}, "uxe_a_vk"}, {Vector3{-51, 0, 184}, "zlw_a_vk"},
                                      {Vector3{-60, 0, 184}, "mjb_a_vk"}, {Vector3{-33, 0, 184}, "hqz_a_pm"},
                                      {Vector3{-96, 0, 184}, "ypd_a_vk"}}) {
        ASSERT_TRUE(BeginIn("test_a_vk"));
        Teleport(portal - Vector3{0, 0, 6});
        ASSERT_TRUE(Pilot(*this).RunTo(portal + Vector3{0, 0, 3}, 1).Outcome());
        EXPECT_TRUE(RunUntilStage(scene)) << scene;
    }
}

TEST_F(SectionsTest, TheVehicleCoursesDeckMeetsItsRampsWithoutALip) {
    ASSERT_TRUE(BeginIn("test_a_vk"));
    const Vector3 course{-115, 0, 50}; // where the proving ground puts the course
    std::optional<float> last;
    // The step is fine enough to tell a lip from a slope: a normal with y above 0.95 allows a rise
    // of about 0.33 per unit, which is under 0.007 over 0.02 and so within the 0.01 allowed below.
    for (float z = 6; z <= 56; z += 0.02f) {
        for (const float x : {-3.0f, 0.0f, 3.0f}) {
            RaycastHit floor;
            ASSERT_TRUE(Raycast(course + Vector3{x, 5, z}, Vector3::Down, floor, 10, PlayerBase::Collision_Mask()));
            EXPECT_GT(floor.Normal.y, 0.95f) << "at " << z;
            // Heights are compared along the middle line alone; the lines at -3 and 3 are checked
            // for a floor and its slope.
            if (x != 0) continue;
            if (last) {
                EXPECT_NEAR(floor.Point.y, *last, 0.01f) << "at " << z;
            }
            last = floor.Point.y;
        }
    }
}

// Each vehicle stands square before the ramp: driven straight on, it climbs onto the deck rather than scraping its side.
TEST_F(SectionsTest, EachVehicleDrivenStraightOnFromItsPlaceTakesTheDeck) {
    for (const char* name : {"buggy01", "car01", "bike01"}) {
        ASSERT_TRUE(BeginIn("test_um"));
        const Ref<Vehicle> vehicle = FindObject(name)->GetComponent<Vehicle>();
        constexpr float deck = 106 + 31; // the middle of the deck, on from the course's start in this ground
        Teleport(vehicle->Position() + Vector3{-1.6f, -0.25f, 0});
        RunFrames(3);
        // The key is down for exactly one frame, so it counts as a single press.
        Inputs().Set(Key::L, true);
        RunFrames(1);
        Inputs().Set(Key::L, false);
        ASSERT_TRUE(vehicle->IsMounted) << name;
        Hold("Button A");
        EXPECT_TRUE(RunUntil([&] { return vehicle->Position().z > deck; }, 8)) << name;
        // Passing the deck's z is not enough, as a vehicle could get there on the ground
        // alongside; its height tells the two apart.
        EXPECT_GT(vehicle->Position().y, 2) << name << " beside the deck";
        EXPECT_GT(vehicle->Up().y, 0.9f) << name;
        Release("Button A");
        vehicle->Dismount();
    }
}

TEST_F(SectionsTest, TheRivalDrivesTheBuggyOverTheRampsAndThroughTheCrates) {
    ASSERT_TRUE(BeginIn("test_um"));
    const Ref<Vehicle> buggy = FindObject("buggy01")->GetComponent<Vehicle>();
    std::vector<std::pair<Ref<PhysicsObj>, Vector3>> crates;
    for (const auto& crate : FindComponents<PhysicsObj>()) {
        // Only the crates beyond x 100 count, each kept with the place where it stood before the
        // drive.
        if (crate->Position().x > 100) crates.emplace_back(crate, crate->Position());
    }
    ASSERT_FALSE(crates.empty());
    Teleport(buggy->Position() + Vector3{-1.6f, -0.25f, 0});
    RunFrames(3);
    Inputs().Set(Key::L, true);
    RunFrames(1);
    Inputs().Set(Key::L, false);
    ASSERT_TRUE(buggy->IsMounted);
    Hold("Button A");
    ASSERT_TRUE(RunUntil([&] { return buggy->Position().z > 160; }, 12));
    EXPECT_GT(buggy->Up().y, 0.9f); // on its wheels after the deck
    ASSERT_TRUE(RunUntil([&] { return buggy->Position().z > 170; }, 4));
    Release("Button A");
    // A blast among the barrels may throw it over; it is soon back on its wheels.
    EXPECT_TRUE(RunUntil([&] { return buggy->Up().y > 0.9f; }, 8)) << "up " << buggy->Up().y;
    int moved = 0;
    // A crate that was destroyed leaves an empty Ref and counts as moved; testing that first keeps
    // Position from being called on it.
    for (const auto& [crate, at] : crates) moved += !crate || Distance(crate->Position(), at) > 0.5f;
    EXPECT_GT(moved, 2);
    EXPECT_GT(buggy->MaxHP, Vehicle::MostHealth / 2) << "crates rammed aside cost little";
    EXPECT_TRUE(TakeErrors().empty());
}

} // namespace
} // namespace game
