/*
 * Holds a body's settings and velocities and passes the rest of the work to its physics::Body in
 * State. Instant pushes change Linear and Angular at once, while lasting ones gather in State as
 * velocity changes for the next step. The setters for gravity, freezing and the kinematic state
 * wake the body only when the value differs. Entering the world ties State to the simulation, and
 * the Move methods fall back to plain pose writes while the body is outside it.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/ClassTable.h"
#include "engine/scene/CountField.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float SmallestMass = 1e-4f;
constexpr float MostMass = 1e6f; ///< in data: beside a heavier body, the pushes of light ones are lost to rounding

// A NaN mass fails both comparisons and so gets the message too. The upper limit holds for data
// alone; SetMass accepts more from code.
std::optional<std::string> MassOutOfRange(float mass) {
    if (mass >= SmallestMass && mass <= MostMass) return std::nullopt;
    return Format("a mass lies between {} and {}, not {}", SmallestMass, MostMass, mass);
}

Vector3 Checked(Vector3 value) {
    if (!IsFinite(value)) throw Error("a body's velocity, force or goal must be finite");
    return value;
}

bool ActsAtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool HeedsMass(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

} // namespace

static void Decode(const Data& data, Axes& axes) {
    if (data.IsBool()) {
        axes = data.Bool() ? Axes::All : Axes::None;
        return;
    }
    const std::string& letters = data.Text();
    if (letters.find_first_not_of("XYZ") != std::string::npos)
        data.Fail(R"(expected true, false or axes such as "XZ")");
    const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
    axes = {has('X'), has('Y'), has('Z')};
}

RigidBody::RigidBody() : State(std::make_unique<physics::Body>(*this)) {}
RigidBody::~RigidBody() = default;

// A mass of 0 or less becomes SmallestMass, so that dividing by OwnMass stays possible.
void RigidBody::SetMass(float mass) { OwnMass = Clamp(mass, SmallestMass, std::numeric_limits<float>::max()); }

void RigidBody::SetUseGravity(bool useGravity) {
    if (std::exchange(Falls, useGravity) != useGravity) WakeUp();
}

void RigidBody::SetKinematic(bool kinematic) {
    if (std::exchange(Kinematic, kinematic) == kinematic) return;
    // Kick goes too, or the next SetVelocity would add it to the written velocity.
    if (kinematic) Linear = Angular = State->Kick = Vector3::Zero;
    Reconfigure();
}

void RigidBody::Reconfigure() {
    if (State->Target) State->ArriveEarly();
    State->Regather();
    WakeUp();
}

void RigidBody::FreezePosition(Axes axes) {
    if (std::exchange(FixedPosition, axes) != axes) WakeUp();
}

void RigidBody::FreezeRotation(Axes axes) {
    if (std::exchange(FixedRotation, axes) != axes) WakeUp();
}

// A kick of (0, 3, 0) followed by writing (2, 0, 0) leaves Linear at (2, 3, 0). A value that is
// not finite throws before Linear changes.
void RigidBody::SetVelocity(Vector3 velocity) {
    // A kick given since the last step lands on top of whatever velocity is written before that step.
    Linear = Checked(velocity) + State->Kick;
    if (velocity != Vector3::Zero) WakeUp();
}

void RigidBody::SetAngularVelocity(Vector3 spin) {
    Angular = Checked(spin);
    if (spin != Vector3::Zero) WakeUp();
}

Vector3 RigidBody::WorldCenterOfMass() const { return State->CenterOfMass(); }

std::optional<Vector3> RigidBody::CenterOfMass() const { return State->PlacedCenter; }

void RigidBody::SetCenterOfMass(std::optional<Vector3> localCenter) {
    if (localCenter) Checked(*localCenter);
    if (State->PlacedCenter == localCenter) return;
    State->PlacedCenter = localCenter;
    State->NoteMassChanged();
}

// With a spin of (0, 0, 2) and a point at (3, 0, 0) from the centre of mass, the turning adds (0,
// 6, 0) to Linear.
Vector3 RigidBody::PointVelocity(Vector3 worldPoint) const {
    return Linear + Cross(Angular, worldPoint - WorldCenterOfMass());
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (Kinematic || Checked(force) == Vector3::Zero) return;
    // A force of 10 on a mass of 2 gives a change of 5. An Impulse adds that 5 to Linear now; a
    // Force adds 5 times StepLength to PendingPush, where several calls sum up.
    const Vector3 change = HeedsMass(mode) ? force / OwnMass : force;
    if (ActsAtOnce(mode)) {
        Linear += change;
        State->Kick += change;
    } else {
        State->PendingPush += change * StepLength;
    }
    WakeUp();
}

void RigidBody::AddTorque(Vector3 torque, ForceMode mode) {
    if (Kinematic || Checked(torque) == Vector3::Zero) return;
    const Vector3 change = HeedsMass(mode) ? State->SpinFrom(torque) : torque;
    if (ActsAtOnce(mode)) Angular += change;
    else State->PendingSpin += change * StepLength;
    WakeUp();
}

void RigidBody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    AddForce(force, mode);
    // AddTorque gets a true torque, so a push given without regard to mass is multiplied by it
    // first: an Acceleration of 3 on a mass of 4 twists like a Force of 12, and a VelocityChange
    // like an Impulse.
    const Vector3 torque = Cross(worldPoint - WorldCenterOfMass(), HeedsMass(mode) ? force : force * OwnMass);
    AddTorque(torque, ActsAtOnce(mode) ? ForceMode::Impulse : ForceMode::Force);
}

void RigidBody::AddExplosionForce(float force, Vector3 center, float radius, float upward, ForceMode mode) {
    const float distance = Distance(center, State->ClosestPoint(center));
    if (radius > 0 && distance >= radius) return;

    // The blast strikes the side that faces it; from inside, it strikes the centre of mass.
    const Vector3 origin = center + Vector3::Down * upward;
    Vector3 struck = State->ClosestPoint(origin);
    if (struck == origin) struck = WorldCenterOfMass();
    const Vector3 direction = struck == origin ? Vector3::Up : Normalized(struck - origin);
    // A force of 100 with radius 10 and the nearest point 4 away gives 60. Fading is measured from
    // the true centre, while the direction comes from the lowered origin.
    AddForceAtPosition(direction * (radius > 0 ? force * (1 - distance / radius) : force), struck, mode);
}

void RigidBody::MovePosition(Vector3 position) {
    if (Kinematic && State->IsInWorld()) {
        // A rotation goal that is still pending is kept, so MovePosition and MoveRotation can be
        // called in either order.
        State->Target = Pose{Checked(position), State->Target ? State->Target->Rotation : Rotation()};
        return WakeUp();
    }
    // Must come before SetPosition, since it records the old position as the start of the path.
    if (Continuous && State->IsInWorld()) State->Path.push_back({Position(), Checked(position)});
    SetPosition(position);
}

void RigidBody::MoveRotation(Quaternion rotation) {
    if (!Kinematic || !State->IsInWorld()) return SetRotation(rotation);
    State->Target = Pose{State->Target ? State->Target->Position : Position(), Normalized(rotation)};
    WakeUp();
}

bool RigidBody::IsSleeping() const { return !State->IsAwake(); }
void RigidBody::Sleep() { State->Sleep(); }
void RigidBody::WakeUp() { State->WakeUp(); }

void RigidBody::OnEnterWorld() { State->Enter(Service<physics::Simulation>()); }

void RigidBody::OnLeaveWorld() {
    if (State->IsInWorld()) State->Leave();
}

void RigidBody::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Moved) State->NoteMoved();
}

void RigidBody::Register(ClassTable<RigidBody>& table) {
    table.CheckedProperty("Mass", &RigidBody::Mass, &RigidBody::SetMass, MassOutOfRange);
    table.Property("UseGravity", &RigidBody::UsesGravity, &RigidBody::SetUseGravity);
    table.Property("IsKinematic", &RigidBody::IsKinematic, &RigidBody::SetKinematic);
    table.Property("FreezePosition", &RigidBody::FrozenPosition, &RigidBody::FreezePosition);
    table.Property("FreezeRotation", &RigidBody::FrozenRotation, &RigidBody::FreezeRotation);
    table.Property("Velocity", &RigidBody::Velocity, &RigidBody::SetVelocity);
    table.Property("AngularVelocity", &RigidBody::AngularVelocity, &RigidBody::SetAngularVelocity);
    // Plain fields are written directly; the properties above go through their setters, with the
    // clamping and waking these do.
    table.Field("Drag", &RigidBody::Drag);
    table.Field("AngularDrag", &RigidBody::AngularDrag);
    table.Field("MaxAngularVelocity", &RigidBody::MaxAngularVelocity);
    table.Field("SleepThreshold", &RigidBody::SleepThreshold);
    CountField(table, "SolverIterations", &RigidBody::SolverIterations, 255);
    table.Field("Continuous", &RigidBody::Continuous);
}
ENGINE_REGISTER(RigidBody);

} // namespace engine
