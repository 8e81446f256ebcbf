/*
 * Drives a buggy, a car and a bike through the real input path and checks mounting, driving,
 * steering, camera, damage and release. Most tests loop over Kinds: Park loads a fresh scene with
 * one vehicle, TakeWheel seats the player, then buttons are held while time runs. In these tests A
 * drives, X brakes and then reverses, and the stick steers. Held buttons and the stick keep their
 * state until changed, so the loops release them and dismount before the next vehicle. Where kinds
 * differ, the expected value comes from Kinds or from the vehicle's own fields.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/Wheel.h"
#include "game/core/input/GameInput.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/player/PlayerManager.h"
#include "game/setpieces/vehicles/Vehicle.h"
#include "game/ui/UI.h"
#include "tests/game/objects/GimmickTest.h"

namespace game {
namespace {

// What the tests must know about a kind in advance: whether riding it switches the HUD to the
// vehicle display, and the speed, in units a second, at which its reverse push ends.
struct Kind {
    const char* Name;
    bool HasPanel;
    float ReverseLimit;
};
const Kind Kinds[] = {{"Buggy", true, 15}, {"Car", false, 15}, {"Bike", true, 8}};

class VehiclesTest : public GimmickTest {
public:
    VehiclesTest() { Setting.Character = "umbrek"; }

    /// A vehicle 8 units ahead of the player, facing +z.
    Vehicle& Park(std::string_view kind, std::string_view fields = "") {
        // Set down slightly above the floor; the half second lets it settle on its wheels, so that
        // later measurements do not include the drop.
        Place(kind, {0, 0.25f, 8}, fields);
        RunSeconds(0.5f);
        return *The<Vehicle>();
    }

    void Tap(Key key) {
        // Down for one frame and up for one, so that a following Tap is seen as a new press and
        // not as the key still held.
        Inputs().Set(key, true);
        RunFrames(1);
        Inputs().Set(key, false);
        RunFrames(1);
    }

    /// Plays the rival from here on.
    void BecomeRival() { Setting.Character = "umbrek"; }

    /// Walks up beside the seat and gets on.
    void Mount(Vehicle& vehicle) {
        // Beside the vehicle on its left, with the 0.25 of the parking height taken off again to
        // stand on the floor.
        Teleport(vehicle.Position() + Vector3{-1.6f, -0.25f, 0});
        RunFrames(2);
        Tap(Key::L);
        // A failure ends only this helper; the calling test runs on.
        ASSERT_TRUE(vehicle.IsMounted);
    }

    /// Gets on as the rival.
    void TakeWheel(Vehicle& vehicle) { Mount(vehicle); }
};

TEST_F(VehiclesTest, OnlyTheRivalGetsOnAndOnlyBesideTheSeat) {
    for (const Kind& kind : Kinds) {
        Setting.Character = "varko_new";
        // The character takes effect when a scene is loaded, so Setting has to change before Park.
        // The same goes for BecomeRival further down.
        Vehicle& parked = Park(kind.Name);
        Teleport({-1.6f, 0, 8});
        RunFrames(2);
        Tap(Key::L); // the lead may not
        EXPECT_FALSE(parked.IsMounted) << kind.Name;
        EXPECT_FALSE(IsTakenOver());

        BecomeRival();
        Vehicle& vehicle = Park(kind.Name);
        // The player is still at the start, 8 units behind the vehicle.
        Tap(Key::L); // too far away
        EXPECT_FALSE(vehicle.IsMounted) << kind.Name;

        Mount(vehicle);
        EXPECT_TRUE(IsTakenOver()) << kind.Name;
        EXPECT_EQ(State(), vehicle.Traits().Label);
        // While riding he is a child of the seat with his capsule off and his body kinematic, so
        // physics cannot push him away from it. Getting off has to undo all three, as checked
        // below.
        EXPECT_EQ(Player().Object().Parent(), vehicle.PlayerPoint);
        EXPECT_FALSE(Player().CapsuleCollider->IsEnabled());
        EXPECT_TRUE(Player()._Rigidbody->IsKinematic());
        EXPECT_EQ(Player().HUD->UseVehicleUI, kind.HasPanel) << kind.Name;
        RunSeconds(0.5f);
        // Half a second later he must still be on the seat, not merely at the moment of mounting.
        EXPECT_THAT(Player().Position(), IsNear(vehicle.PlayerPoint->Position(), 1e-3f));
        EXPECT_EQ(Player().HUD->HealthDisplay, kind.HasPanel ? 40 : 0);

        Tap(Key::K);
        EXPECT_FALSE(vehicle.IsMounted);
        EXPECT_FALSE(IsTakenOver());
        EXPECT_EQ(State(), "Air");
        EXPECT_FALSE(Player().Object().Parent());
        EXPECT_TRUE(Player().CapsuleCollider->IsEnabled());
        EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
        EXPECT_FALSE(Player().HUD->UseVehicleUI);
        // The vehicle must let go of its rider too, or it would keep acting on a player who has
        // left.
        EXPECT_FALSE(vehicle.PM);
    }
}

TEST_F(VehiclesTest, EachVehicleDrivesUpToItsTopSpeedBrakesAndReverses) {
    for (const Kind& kind : Kinds) {
        Vehicle& vehicle = Park(kind.Name);
                TakeWheel(vehicle);
        Hold("Button A");
        RunSeconds(1);
        const float early = vehicle.ForwardSpeed();
        EXPECT_GT(early, 3) << kind.Name;
        RunSeconds(5);
        // TopSpeed is given in miles an hour while ForwardSpeed is in units a second, so it is
        // divided by the conversion factor before comparing.
        const float top = vehicle.TopSpeed / Vehicle::MilesPerHour;
        EXPECT_NEAR(vehicle.ForwardSpeed(), top, top * 0.05f) << kind.Name;
        EXPECT_LT(Abs(vehicle.Position().x), 0.5f) << kind.Name;

        Press("Button Y");
        Release("Button A");
        Hold("Button X");
        RunSeconds(0.3f);
        EXPECT_GT(vehicle.RearLights[0]->Intensity, 3) << kind.Name;
        // Not every vehicle has this lamp, so the check is skipped where the reference is empty.
        if (vehicle.BrakeGlow) {
            EXPECT_GT(vehicle.BrakeGlow->Properties().GetFloat("_EmissionGain"), 1) << kind.Name << ": the lamps light";
        }
        EXPECT_GT(vehicle.FrontLights[0]->Intensity, 1.5f) << kind.Name;
        // The same held X first brakes to a stop and then, over the 4 s that follow, pushes
        // backwards.
        ASSERT_TRUE(RunUntil([&] { return vehicle.ForwardSpeed() < 0.1f; }, 5)) << kind.Name;
        RunSeconds(4);
        EXPECT_TRUE(vehicle.GoingReverse) << kind.Name;
        EXPECT_LT(vehicle.ForwardSpeed(), -2) << kind.Name;
        // The extra 1.5 allows for overshoot: with a limit of 8 the bike may reach just under 9.5.
        EXPECT_GT(vehicle.ForwardSpeed(), -kind.ReverseLimit - 1.5f) << kind.Name; // the push stops past the limit
        Release("Button X");
        vehicle.Dismount();
    }
}

// Straight after getting on, X backs a vehicle out of where it stands; a brake that a standing vehicle's shiver
// switched on would hold it there.
TEST_F(VehiclesTest, EachVehicleReversesFromAStandstill) {
    for (const Kind& kind : Kinds) {
        Vehicle& vehicle = Park(kind.Name);
        TakeWheel(vehicle);
        // Time for a standing vehicle to shiver on its springs before X is pressed.
        RunSeconds(0.5f);
        Hold("Button X");
        RunSeconds(2);
        EXPECT_TRUE(vehicle.GoingReverse) << kind.Name;
        EXPECT_LT(vehicle.ForwardSpeed(), -1) << kind.Name;
        Release("Button X");
        vehicle.Dismount();
    }
}

TEST_F(VehiclesTest, TheStickTurnsTheWheelsTheHandleAndTheVehicle) {
    for (const Kind& kind : Kinds) {
        Vehicle& vehicle = Park(kind.Name);
                TakeWheel(vehicle);
        Hold("Button A");
        // Brings the vehicle up to speed first, since steering at a standstill would not move it
        // sideways.
        RunSeconds(1);
        Stick(1, 0);
        RunSeconds(1.5f);
        EXPECT_NEAR(vehicle.X, 1, 1e-3f) << kind.Name;
        EXPECT_NEAR(vehicle.Wheels[0]->SteerAngle, vehicle.MaxSteeringAngle, 1e-3f) << kind.Name;
        EXPECT_GT(vehicle.Position().x, 1) << kind.Name;
        // A value of 0.9 allows a tilt of about 26 degrees, so the vehicle has not tipped over in
        // the bend.
        EXPECT_GT(vehicle.Up().y, 0.9f) << kind.Name;
        const Ref<SceneObject> turned = vehicle.Handle ? vehicle.Handle : vehicle.BikeBody;
        // Euler angles are read here as 0 to 360, so a turn of -25 shows as 335. A handle turns
        // 1.25 times the steering angle: a limit of 20 would give the same 335.
        const float angle = vehicle.Handle ? 360 - vehicle.MaxSteeringAngle * 1.25f : 335; // the bike leans by 25
        EXPECT_NEAR(EulerAngles(turned->LocalRotation()).z, angle, 0.5f) << kind.Name;
        Stick(0, 0);
        Release("Button A");
        vehicle.Dismount();
    }
}

/// How far, in degrees, the camera's level view turns from the way that the vehicle goes.
float ViewOffTravel(const PlayerCamera& camera, Vector3 travel) {
    // Heights are dropped so that the camera's downward tilt does not count as an error. Both
    // vectors then have length 1 and their dot product is the cosine of the angle; 0.94 is about
    // 20 degrees. The vehicle must be moving, because a zero velocity has no direction.
    const Vector3 view = Normalized(camera.Forward().WithY(0)), way = Normalized(travel.WithY(0));
    return Acos(Dot(view, way)) * RadiansToDegrees;
}

// The camera looks the way that the vehicle goes: back while it reverses, and on ahead after a full turn, rather than
// at the rider's face.
TEST_F(VehiclesTest, TheCameraLooksTheWayThatTheVehicleGoes) {
    for (const Kind& kind : Kinds) {
        Vehicle& vehicle = Park(kind.Name);
        TakeWheel(vehicle);
        Hold("Button X");
        RunSeconds(3);
        EXPECT_LT(ViewOffTravel(TheCamera(), vehicle._Rigidbody->Velocity()), 20) << kind.Name << " reversing";
        Release("Button X");

        Hold("Button A");
        Stick(1, 0);
        RunSeconds(4); // round at full lock
        Stick(0, 0);
        // Straight driving gives the camera time to come round behind the vehicle before it is
        // measured.
        RunSeconds(2);
        EXPECT_LT(ViewOffTravel(TheCamera(), vehicle._Rigidbody->Velocity()), 20) << kind.Name << " after the turn";
        Release("Button A");
        vehicle.Dismount();
    }
}

// At full lock a vehicle drives round a circle; its wheels never lock it turning on the spot.
TEST_F(VehiclesTest, FullLockDrivesRoundACircle) {
    for (const Kind& kind : Kinds) {
        Vehicle& vehicle = Park(kind.Name);
        TakeWheel(vehicle);
        Hold("Button A");
        RunSeconds(1.5f);
        Stick(1, 0);
        // Starts above any real speed, so that the first sample replaces it.
        float slowest = 1e9f;
        const Vector3 start = vehicle.Position();
        float farthest = 0;
        for (int step = 0; step < 40; ++step) {
            RunSeconds(0.1f);
            slowest = Min(slowest, Length(vehicle._Rigidbody->Velocity().WithY(0)));
            // The greatest distance is kept because a circle leads back to its start, where the
            // final distance could be small even after a proper round.
            farthest = Max(farthest, Distance(vehicle.Position().WithY(0), start.WithY(0)));
        }
        EXPECT_GT(slowest, 3) << kind.Name << " stalled";
        EXPECT_GT(farthest, 4) << kind.Name << " spun on the spot";
        Stick(0, 0);
        Release("Button A");
        vehicle.Dismount();
    }
}

// Driven into a wall, a vehicle with health loses some of it, but not all at once.
TEST_F(VehiclesTest, ACrashIntoAWallCostsHealth) {
    for (const char* kind : {"Buggy", "Bike"}) {
        Place(kind, {0, 0.25f, 8});
        // The wall is 1 thick around z = 40, so its near face is at 39.5.
        Spawn(R"({"layer": "PlayerCollision", "position": [0, 2, 40], "components": [{"type": "BoxCollider", "Size": [20, 4, 1]}]})");
        RunSeconds(0.5f);
        Vehicle& vehicle = *The<Vehicle>();
        TakeWheel(vehicle);
        Hold("Button A");
        ASSERT_TRUE(RunUntil([&] { return vehicle.Position().z > 24; }, 5)) << kind;
        // Checked at z = 24, short of the wall: driving alone must not cost health.
        EXPECT_EQ(vehicle.MaxHP, Vehicle::MostHealth) << kind << " before the wall";
        ASSERT_TRUE(RunUntil([&] { return vehicle.MaxHP < Vehicle::MostHealth; }, 5)) << kind << " never dented";
        EXPECT_GT(vehicle.MaxHP, 0) << kind << " one crash is not a wreck";
        Release("Button A");
        RunSeconds(1);
        // The display is compared only after a second, which gives the HUD time to show the new
        // value.
        EXPECT_EQ(Player().HUD->HealthDisplay, vehicle.MaxHP) << kind;
        vehicle.Dismount();
        Relaunch();
    }
}

// Rolled onto its roof, a driven vehicle is set back on its wheels after a moment, and drives on.
TEST_F(VehiclesTest, AnOverturnedVehicleRightsItself) {
    for (const Kind& kind : Kinds) {
        Vehicle& vehicle = Park(kind.Name);
        TakeWheel(vehicle);
        vehicle.SetRotation(Euler(0, 0, 180));
        // Lifted so that the upturned body does not start inside the floor.
        vehicle.SetPosition(vehicle.Position() + Vector3::Up * 1.5f);
        // Still on its roof after 0.8 s but upright 2 s later, so the wait before righting must
        // fall between the two.
        RunSeconds(0.8f);
        EXPECT_LT(vehicle.Up().y, 0) << kind.Name << " lies on its roof for a moment";
        RunSeconds(2);
        EXPECT_GT(vehicle.Up().y, 0.9f) << kind.Name;
        Hold("Button A");
        RunSeconds(1);
        EXPECT_GT(vehicle.ForwardSpeed(), 2) << kind.Name;
        Release("Button A");
        vehicle.Dismount();
    }
}

TEST_F(VehiclesTest, TwoQuickPressesFireTheBoosterOnceItHasRested) {
    Vehicle& buggy = Park("Buggy");
    TakeWheel(buggy);
    RunSeconds(1.6f); // presses count from 1.5 s after the stage began
    Press("Button A");
    // Half a second is too long a gap: the presses on either side of it do not make a pair. The
    // next one follows straight on the second, and those two do.
    RunSeconds(0.5f);
    Press("Button A");
    EXPECT_FALSE(buggy.UseBooster); // a press at a time
    Press("Button A");
    EXPECT_TRUE(buggy.UseBooster);
    EXPECT_EQ(buggy.CurrentTopSpeed, 80);
    RunSeconds(0.5f);
    EXPECT_GT(buggy.ForwardSpeed(), 5);
    // 1.1 s after it fired the booster is over, but the two presses below come while it still
    // rests.
    RunSeconds(0.6f);
    EXPECT_FALSE(buggy.UseBooster);
    Press("Button A");
    Press("Button A");
    EXPECT_FALSE(buggy.UseBooster); // resting
    // With this the rest is long enough for a new pair to count.
    RunSeconds(1.5f);
    Press("Button A");
    Press("Button A");
    EXPECT_TRUE(buggy.UseBooster);
}

TEST_F(VehiclesTest, AParkedVehicleHoldsStillWhenPushed) {
    for (const Kind& kind : Kinds) {
        Vehicle& vehicle = Park(kind.Name);
        // VelocityChange ignores mass, so heavy and light vehicles get the same push of 8 units a
        // second.
        vehicle._Rigidbody->AddForce({0, 0, 8}, ForceMode::VelocityChange);
        RunFrames(1); // the push shows for the one step before the cap takes it back
        // Taken after the push has shown, so that the second that follows tests holding still and
        // not the push itself.
        const Vector3 pushed = vehicle.Position();
        EXPECT_LT(Distance(pushed, {0, pushed.y, 8}), 0.2f) << kind.Name;
        RunSeconds(1);
        EXPECT_THAT(vehicle.Position(), IsNear(pushed, 0.02f)) << kind.Name;
        EXPECT_LT(Length(vehicle._Rigidbody->Velocity()), 0.05f) << kind.Name;
        EXPECT_EQ(vehicle.BrakeTorque, 500);
    }
}

TEST_F(VehiclesTest, AHurtRiderIsLetGo) {
    for (const Kind& kind : Kinds) {
        Vehicle& vehicle = Park(kind.Name);
        Mount(vehicle);
        RunSeconds(0.5f);
        // The rider is hurt without a key being pressed, so the vehicle has to notice it and do
        // the same clean-up as for an ordinary dismount.
        Player().OnHurtEnter(0);
        RunFrames(2);
        EXPECT_FALSE(vehicle.IsMounted) << kind.Name;
        EXPECT_FALSE(Player().Object().Parent());
        EXPECT_FALSE(Player()._Rigidbody->IsKinematic());
        EXPECT_TRUE(Player().CapsuleCollider->IsEnabled());
        EXPECT_FALSE(Player().HUD->UseVehicleUI);
        EXPECT_FALSE(vehicle.PM);
    }
}

TEST_F(VehiclesTest, AVehicleWithoutHealthTurnsIntoItsWreck) {
    Place("Buggy", {0, 0.25f, 8}, R"("MaxHP": 0)");
    RunFrames(3);
    // The vehicle's object is replaced and not merely changed: it is gone, and a separate wreck
    // stands in the scene.
    EXPECT_FALSE(FindObject("It"));
    const auto wreck = The<ExplodeVehicle>();
    ASSERT_TRUE(wreck);
    RunSeconds(0.3f);
    int loose = 0;
    for (const auto& body : FindComponents<RigidBody>()) {
        // Leaves out bodies that hang on a parent, the wreck's own and the player's, so that only
        // parts thrown free are counted.
        if (body->Object().Parent() || body == wreck->GetComponent<RigidBody>() || body == Player()._Rigidbody) continue;
        ++loose;
        EXPECT_GT(Distance(body->Position(), wreck->Position()), 1.5f);
    }
    EXPECT_EQ(loose, 4); // the wheels, thrown clear
}

TEST_F(VehiclesTest, AZeroTopSpeedLeavesTheEngineSoundAlone) {
    Vehicle& buggy = Park("Buggy", R"("TopSpeed": 0)");
    TakeWheel(buggy);
    Hold("Button A");
    RunSeconds(1);
    // A ratio of speed to a top speed of 0 would give infinity or NaN; isfinite rejects both.
    EXPECT_TRUE(std::isfinite(buggy.IdleEngine->Pitch));
    // The cap of 0 takes back each step what the wheels gave in the last, so the buggy only creeps.
    EXPECT_LT(Distance(buggy.Position().WithY(0), Vector3{0, 0, 8}), 0.3f);
}

TEST_F(VehiclesTest, AStraightRunCoversTheSameDistanceAtEveryFrameRate) {
    for (const Kind& kind : Kinds) {
        std::vector<float> runs;
        for (const int rate : {30, 60, 120}) {
            // Set before Relaunch and Park, so that the whole run, settling included, uses this
            // rate.
            FramesPerSecond = rate;
            Relaunch();
            Vehicle& vehicle = Park(kind.Name);
                        TakeWheel(vehicle);
            // Read after mounting, so that the 4 s of driving are all that the distance covers.
            const float start = vehicle.Position().z;
            Hold("Button A");
            RunSeconds(4);
            runs.push_back(vehicle.Position().z - start);
        }
        // Makes sure that the vehicle drove at all; three runs of 0 would agree as well.
        EXPECT_GT(runs[1], 20) << kind.Name;
        // The run at 60 frames is the reference: if it covers 50 units, the others must come
        // within 1.
        for (const float run : runs) EXPECT_NEAR(run, runs[1], runs[1] * 0.02f) << kind.Name;
    }
}

} // namespace
} // namespace game
