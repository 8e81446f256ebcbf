/*
 * Simulates a sprung wheel by a ray and by forces on the body that carries it. Each PhysicsTick
 * first probes the ground, which sets Compression and the spring force, then adds the motor's
 * spin, and then lets Grip trade force between tyre and road, or TurnFreely apply the brake alone.
 * Grip relies on the Hit that Probe has just filled. Spin, angle and compression carry over from
 * step to step.
 */
#include "engine/physics/Wheel.h"

#include "engine/physics/RigidBody.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/Clock.h"

namespace engine {
namespace {

// Half the mass times the radius squared, as for a solid disc: 20 and 0.4 give 1.6. The floors
// keep it above 0, since callers divide by it.
float Inertia(float mass, float radius) { return 0.5f * Max(mass, 0.01f) * Square(Max(radius, 0.01f)); }

/// Scales both forces back into the ellipse of what the tyre can give.
bool Limit(float& along, float& across, float mostAlong, float mostAcross) {
    if (mostAlong <= 0 || mostAcross <= 0) {
        along = across = 0;
        return true;
    }
    // Demands of 900 and 1200 against limits of 300 each give 3 and 4, so demand is 5 and the
    // forces become 180 and 240, in the same proportion.
    const float demand = std::sqrt(Square(along / mostAlong) + Square(across / mostAcross));
    if (demand <= 1) return false;
    along /= demand;
    across /= demand;
    return true;
}

} // namespace

ENGINE_REGISTER(WheelCollider);

void WheelCollider::Register(ClassTable<WheelCollider>& table) {
    table.Priority(Priority);
    table.Field("Radius", &WheelCollider::Radius);
    table.Field("WheelMass", &WheelCollider::WheelMass);
    table.Field("SuspensionDistance", &WheelCollider::SuspensionDistance);
    table.Field("Spring", &WheelCollider::Spring);
    table.Field("Damper", &WheelCollider::Damper);
    table.Field("ForwardGrip", &WheelCollider::ForwardGrip);
    table.Field("SidewaysGrip", &WheelCollider::SidewaysGrip);
    table.Field("MaxSpin", &WheelCollider::MaxSpin);
    table.Field("MotorTorque", &WheelCollider::MotorTorque);
    table.Field("BrakeTorque", &WheelCollider::BrakeTorque);
    table.Field("SteerAngle", &WheelCollider::SteerAngle);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    hit = Touching ? Hit : WheelHit{};
    return Touching;
}

float WheelCollider::Rpm() const { return Omega * 60 / (2 * Pi); }

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    position = Object().Position() - Object().Up() * (SuspensionDistance - Compression);
    // Read from the right: the wheel turns about its axle, then is steered, then follows the
    // object.
    rotation = Object().Rotation() * AngleAxis(SteerAngle, Vector3::Up) * AngleAxis(Angle, Vector3::Right);
}

void WheelCollider::OnStarted() {
    Body = Object().GetComponentInParent<RigidBody>();
    if (Body) Siblings = Max(1, Body->Object().GetComponentsInChildren<WheelCollider>().Count());
}

void WheelCollider::PhysicsTick() {
    if (!Body) return;
    RigidBody& body = *Body;
    const float dt = StepLength;
    // Comes before the sleep test, so that ground contact stays current under a resting vehicle.
    Probe(body);
    // A vehicle at rest may sleep; its wheels push nothing until something wakes it.
    if (body.IsSleeping() && MotorTorque == 0) return;
    Omega += MotorTorque / Inertia(WheelMass, Radius) * dt;
    if (Touching && !body.IsKinematic()) Grip(body, dt);
    else TurnFreely(dt);
    Omega = Clamp(Omega, -MaxSpin, MaxSpin);
    Angle = std::fmod(Angle + Omega * dt * RadiansToDegrees, 360.0f);
}

void WheelCollider::Probe(RigidBody& body) {
    const float reach = SuspensionDistance + Radius;
    const Vector3 origin = Object().Position(), down = -Object().Up();
    RaycastAll(origin, down, Found, reach, DefaultQueryLayers(), TriggerQuery::Ignore);
    // Hits come nearest first, and the vehicle's own colliders are passed over; one without a body
    // counts as ground.
    const auto ground = std::ranges::find_if(Found, [&](const RaycastHit& each) {
        const Ref<RigidBody> owner = each.Collider->AttachedBody();
        return owner != body;
    });
    const float before = Compression;
    Touching = ground != Found.end();
    if (!Touching) {
        Compression = 0;
        Hit = {};
        return;
    }
    // With a reach of 0.3 + 0.4 and ground at 0.6, the spring is pressed in by 0.1.
    Compression = Clamp(reach - ground->Distance, 0.0f, SuspensionDistance);
    Hit.Point = ground->Point;
    Hit.Normal = ground->Normal;
    Hit.Collider = ground->Collider;
    const float pace = (Compression - before) / StepLength;
    // A spring extending fast would give a negative sum; held at 0, it never pulls the body down.
    Hit.Force = Max(0.0f, Spring * Compression + Damper * pace);
}

// The tyre's grip is solved as an impulse that would stop all sliding by the end of the step, for the wheel's share
// of the body's mass, and is then held within what the load allows. Gravity of the step to come is included, so that
// a braked vehicle on a slope does not creep.
void WheelCollider::Grip(RigidBody& body, float dt) {
    const Vector3 up = Object().Up();
    const Quaternion steer = AngleAxis(SteerAngle, up);
    const Vector3 heading = steer * Object().Forward();
    Hit.ForwardDir = Normalized(heading - Hit.Normal * Dot(heading, Hit.Normal));
    Hit.SidewaysDir = Normalized(Cross(Hit.Normal, Hit.ForwardDir));

    const Vector3 fall = body.UsesGravity() ? Vector3::Down * Gravity * dt : Vector3::Zero;
    const Vector3 velocity = body.PointVelocity(Hit.Point) + fall;
    const float along = Dot(velocity, Hit.ForwardDir), across = Dot(velocity, Hit.SidewaysDir);

    const float inertia = Inertia(WheelMass, Radius);
    const float share = body.Mass() / static_cast<float>(Siblings);
    // The tyre's inertia as a mass at its rim: 1.6 at radius 0.4 is 10.
    const float tyreMass = inertia / Square(Radius);
    const float slip = Omega * Radius - along;
    const float brakeHold = BrakeTorque * dt / inertia; // radians per second that the brake can take off

    // A force speeds up the body's share and slows the tyre's face, so both inverse masses count.
    // To close a slip of 1 with masses of 10 and 300, forward times dt must be about 9.7.
    float forward = slip / (dt * (1 / tyreMass + 1 / share));
    bool locked = BrakeTorque > 0 && Abs(Omega - forward * Radius * dt / inertia) <= brakeHold;
    // A locked tyre does not roll, so the force must stop the body's share itself.
    if (locked) forward = -along * share / dt;
    float sideways = -across * share / dt;
    // Limit has to stand first: placed after a false locked it would not run, and the forces would
    // stay uncapped.
    if (Limit(forward, sideways, ForwardGrip * Hit.Force, SidewaysGrip * Hit.Force) && locked) {
        // Skidding: the brake holds the tyre only if the road cannot turn it.
        locked = Abs(forward * Radius * dt / inertia) <= brakeHold;
    }

    if (locked) {
        Omega = 0;
    } else {
        Omega -= forward * Radius * dt / inertia;
        // The brake stops the spin but never reverses it: with brakeHold 2, a spin of 5 becomes 3
        // and one of 1.5 becomes 0.
        Omega = Abs(Omega) <= brakeHold ? 0 : Omega - Sign(Omega) * brakeHold;
    }

    const Vector3 push = up * Hit.Force + Hit.ForwardDir * forward + Hit.SidewaysDir * sideways;
    body.AddForceAtPosition(push, Hit.Point);
    if (const Ref<RigidBody> under = Hit.Collider->AttachedBody(); under && !under->IsKinematic()) {
        under->AddForceAtPosition(-push, Hit.Point);
    }
    Hit.ForwardSlip = Omega * Radius - along;
    Hit.SidewaysSlip = across;
}

void WheelCollider::TurnFreely(float dt) {
    // The motor's spin is already in Omega; here only the brake works against it.
    const float brakeHold = BrakeTorque * dt / Inertia(WheelMass, Radius);
    Omega = Abs(Omega) <= brakeHold ? 0 : Omega - Sign(Omega) * brakeHold;
}

} // namespace engine
