/*
 * Builds a four-wheeled car from JSON and checks how it settles, accelerates, brakes, slips,
 * steers, climbs and parks, and how a body behaves with a centre of mass that was set by hand.
 * AddCar fills Wheels, and Drive then writes torque, brake and steering to those wheels, so AddCar
 * has to come first. The settings stay on the wheels while RunSeconds or RunUntil lets time pass.
 * Most tests first let the car come to rest on its springs, so that the drop does not disturb what
 * they measure.
 */
#include "engine/physics/Wheel.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine {
namespace {

class WheelTest : public PhysicsTest {
public:
    /// A car of 400 units of mass, with its wheels' springs hanging from the corners of its floor, facing +z.
    Ref<RigidBody> AddCar(Vector3 position, Quaternion rotation = {}) {
        // The order of the children matters: Drive takes indices 0 and 1 for the front wheels and
        // 2 and 3 for the rear ones.
        const auto car = Spawn(R"({"name": "Car", "components": [
            {"type": "BoxCollider", "Center": [0, 0.5, 0], "Size": [1.8, 0.6, 3.6]},
            {"type": "RigidBody", "Mass": 400}],
          "children": [
            {"name": "FL", "position": [-0.9, 0.3, 1.3], "components": [{"type": "WheelCollider"}]},
            {"name": "FR", "position": [0.9, 0.3, 1.3], "components": [{"type": "WheelCollider"}]},
            {"name": "RL", "position": [-0.9, 0.3, -1.3], "components": [{"type": "WheelCollider"}]},
            {"name": "RR", "position": [0.9, 0.3, -1.3], "components": [{"type": "WheelCollider"}]}]})");
        car->SetPose(position, rotation);
        const auto body = car->GetComponent<RigidBody>();
        // This lies below the middle of the box, which is at 0.5, and so makes the car harder to
        // tip over.
        body->SetCenterOfMass(Vector3{0, 0.1f, 0});
        // The list is replaced with each new car, so Drive reaches only the wheels of the last
        // one.
        Wheels = car->GetComponentsInChildren<WheelCollider>();
        return body;
    }

    // Drives the rear wheels, steers the front ones and brakes all four. Each call sets all three
    // values anew, so Drive(0, 3000) also takes away the torque and straightens the wheels.
    void Drive(float torque, float brake = 0, float steer = 0) {
        for (int index = 0; index < 4; ++index) {
            Wheels[index]->MotorTorque = index >= 2 ? torque : 0;
            Wheels[index]->BrakeTorque = brake;
            Wheels[index]->SteerAngle = index < 2 ? steer : 0;
        }
    }

    // Has a sign: it is negative when the car rolls backwards.
    static float ForwardSpeed(const RigidBody& car) { return Dot(car.Velocity(), car.Forward()); }

    List<Ref<WheelCollider>> Wheels;
};

TEST_F(WheelTest, ACarSettlesOnItsSpringsAndAcceleratesThenBrakesToALock) {
    AddFloor();
    const auto car = AddCar({0, 0.2f, 0});
    RunSeconds(1.5f);
    for (const auto& wheel : Wheels) {
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_NEAR(hit.Point.y, 0, 1e-3f);
        // The centre of mass lies midway between the axles, so each wheel carries a quarter of the
        // weight. The margin is a fifth of that share.
        EXPECT_NEAR(hit.Force, 400 * Gravity / 4, 400 * Gravity * 0.05f);
        Vector3 place;
        Quaternion turn;
        wheel->GetWorldPose(place, turn);
        EXPECT_NEAR(place.y, wheel->Radius, 0.01f); // the tyre stands on the floor
    }
    EXPECT_LT(Length(car->Velocity()), 0.05f);

    Drive(600);
    RunSeconds(2);
    const float speed = ForwardSpeed(*car);
    EXPECT_GT(speed, 4);
    EXPECT_LT(Abs(car->Position().x), 0.05f); // straight on
    EXPECT_GT(Wheels[2]->Rpm(), 0);
    // The tyre rolls with the ground, give or take its slip.
    EXPECT_NEAR(Wheels[0]->Spin() * Wheels[0]->Radius, speed, 0.5f);

    const float braking = car->Position().z;
    Drive(0, 3000);
    ASSERT_TRUE(RunUntil([&] { return ForwardSpeed(*car) < 0.01f; }, 10));
    // A stop from speed v at deceleration a takes v * v / (2 * a). From 10 units a second, with
    // gravity at 9.81, that is about 8.5 units.
    EXPECT_LT(car->Position().z - braking, speed * speed / (2 * 0.6f * Gravity)); // within a stop at 0.6 g
    // Exactly zero is meant here: a locked wheel does not creep.
    for (const auto& wheel : Wheels) EXPECT_EQ(wheel->Rpm(), 0.0f);
}

TEST_F(WheelTest, SpinningTheDrivenWheelsShowsAsForwardSlip) {
    AddFloor();
    const auto car = AddCar({0, 0.2f, 0});
    RunSeconds(1);
    Drive(20000); // far more than the tyres can hold
    RunSeconds(0.3f);
    WheelHit hit;
    ASSERT_TRUE(Wheels[2]->GetGroundHit(hit));
    EXPECT_GT(hit.ForwardSlip, 2);
    ASSERT_TRUE(Wheels[0]->GetGroundHit(hit));
    EXPECT_LT(Abs(hit.ForwardSlip), 0.1f); // the front wheels only roll
    EXPECT_GT(ForwardSpeed(*car), 1);
}

TEST_F(WheelTest, SteeredFrontWheelsTurnTheCar) {
    AddFloor();
    const auto car = AddCar({0, 0.2f, 0});
    RunSeconds(1);
    Drive(400, 0, 20);
    RunSeconds(3);
    EXPECT_GT(car->Position().x, 1);
    EXPECT_GT(EulerAngles(car->Rotation()).y, 20);
    // An Up().y of 0.95 allows a lean of about 18 degrees.
    EXPECT_GT(car->Up().y, 0.95f); // upright
}

TEST_F(WheelTest, ACarClimbsARampAndHoldsStillOnASlopeWithItsBrakes) {
    AddFloor();
    const auto ramp = AddBox("Ramp", {0, 0, 20}, {8, 1, 14});
    // The tilt sinks the near end below the floor, so the car meets no step there: the ramp's top
    // comes out of the floor at about z = 17.6.
    ramp->SetRotation(Euler(-12, 0, 0));
    const auto car = AddCar({0, 0.2f, 0});
    RunSeconds(1);
    Drive(900);
    ASSERT_TRUE(RunUntil([&] { return car->Position().z > 25; }, 10));
    // The point is 5 past the ramp's centre, where the top has risen by 5 * tan(12°) = 1.06 above
    // half the ramp's thickness.
    EXPECT_GT(car->Position().y, 1.7f); // on the ramp, 1.56 up at that point

    // The slope needs a world without the floor and the ramp. Wheels still names the old car until
    // AddCar runs again.
    Relaunch();
    AddBox("Slope", {0, -0.5f, 0}, {20, 1, 40})->SetRotation(Euler(-15, 0, 0));
    const auto parked = AddCar({0, 0.3f, 0}, Euler(-15, 0, 0));
    Drive(0, 500);
    RunSeconds(2);
    // The first two seconds are for settling; creep is measured over the next five.
    const Vector3 rested = parked->Position();
    RunSeconds(5);
    EXPECT_THAT(parked->Position(), IsNear(rested, 0.01f));
}

TEST_F(WheelTest, APlacedCentreOfMassMovesTheBalancePoint) {
    const auto crate = AddCrate({});
    EXPECT_THAT(crate->WorldCenterOfMass(), IsNear({0, 0, 0}));
    crate->Object().SetRotation(Euler(0, 90, 0));
    // The centre is given in the crate's own axes. After the quarter turn its +z points along the
    // world's +x, hence 0.4 on x below.
    crate->SetCenterOfMass(Vector3{0, 0, 0.4f});
    EXPECT_THAT(crate->WorldCenterOfMass(), IsNear({0.4f, 0, 0}));

    // A push through the placed centre does not turn it.
    crate->SetUseGravity(false);
    // Taken about the crate's middle, this push would have a lever of 0.4 and set it spinning.
    crate->AddForceAtPosition({0, 3, 0}, {0.4f, 0, 0}, ForceMode::Impulse);
    RunFrames(2);
    EXPECT_THAT(crate->AngularVelocity(), IsNear(Vector3::Zero));
    // An empty value gives the centre back to the body, which for an even crate is its position.
    crate->SetCenterOfMass(std::nullopt);
    EXPECT_THAT(crate->WorldCenterOfMass(), IsNear(crate->Position()));
}

} // namespace
} // namespace engine
