#include "engine/physics/simulation/Body.h"

#include "engine/physics/shapes/BulletMath.h"
#include "engine/physics/simulation/Simulation.h"
#include "engine/scene/Clock.h"

namespace engine::physics {
namespace {

/// Room for a step with a few impacts, so that a body need not allocate when it first moves.
constexpr std::size_t UsualLegs = 4;

/// Room for a few colliders, so that a body whose colliders first join it in play need not allocate.
constexpr std::size_t UsualParts = 4;

/// Seconds that a body must be calm before it may sleep.
constexpr float TimeToSleep = 0.4f;

/// Under this speed, what the solver leaves of a velocity is its own noise.
constexpr float RestingSpeed = 1e-3f;

/// Keeps flat and tiny colliders from having no mass or inertia.
constexpr float SmallestSide = 0.05f;

Vector3 FreeAxes(Axes frozen) { return {frozen.X ? 0.0f : 1.0f, frozen.Y ? 0.0f : 1.0f, frozen.Z ? 0.0f : 1.0f}; }
Vector3 Settled(Vector3 velocity) { return SquaredLength(velocity) < Square(RestingSpeed) ? Vector3::Zero : velocity; }

/// The moments of inertia of a unit of mass, from its mean squared distances along the axes.
Vector3 Moments(Vector3 spread) { return {spread.y + spread.z, spread.x + spread.z, spread.x + spread.y}; }

/// The angular velocity that turns one rotation into another within a step.
Vector3 SpinBetween(Quaternion from, Quaternion to) {
    const Quaternion turn = to * Inverse(from);
    const Vector3 axis = Vector3{turn.x, turn.y, turn.z} * Sign(turn.w);
    return Normalized(axis) * (2 * Atan2(Length(axis), Abs(turn.w)) / StepLength);
}

void RegatherBelow(const SceneObject& object) {
    for (int index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        if (component.Class().IsA(ClassOf<Collider>())) component.OnObjectChanged(ObjectChange::Reparented);
    }
    for (int index = 0; index < object.ChildCount(); ++index) RegatherBelow(object.Child(index));
}

bool HasDynamicBodyBelow(const SceneObject& object) {
    for (int index = 0; index < object.ChildCount(); ++index) {
        const SceneObject& child = object.Child(index);
        if (!child.IsActive()) continue;
        const auto body = child.GetComponent<RigidBody>();
        if ((body && !body->IsKinematic()) || HasDynamicBodyBelow(child)) return true;
    }
    return false;
}

} // namespace

Body::Body(RigidBody& owner) : Owner(owner), Solved(0, nullptr, nullptr) {
    Solved.setFlags(0); // no gyroscopic forces, which make small debris tumble wildly
    Path.reserve(UsualLegs);
    Parts.reserve(UsualParts);
}

void Body::Enter(Simulation& home) {
    Home = &home;
    Regather();
    WakeUp();
}

void Body::Leave() {
    while (!Parts.empty()) {
        Home->Fixtures.NoteAltered(*Parts.back());
        Detach(*Parts.back());
    }
    std::exchange(Home, nullptr)->Deactivate(*this);
    Awake = false;
    Target.reset();
    Path.clear();
}

void Body::Attach(Fixture& fixture) {
    fixture.Carrier = this;
    Parts.push_back(&fixture);
    MassIsStale = true;
}

void Body::Detach(Fixture& fixture) {
    fixture.Carrier = nullptr;
    std::erase(Parts, &fixture);
    MassIsStale = true;
}

void Body::Regather() {
    if (Home) RegatherBelow(Owner.Object());
}

// Each solid collider counts as the box or the ellipsoid that fills its bounds, all of one density.
void Body::UpdateMass() {
    if (Home) Home->Fixtures.Refresh();
    if (!std::exchange(MassIsStale, false)) return;

    const Quaternion toLocal = Inverse(Owner.Rotation());
    float volume = 0;
    Vector3 centers, spread;
    for (const Fixture* part : Parts) {
        if (!part->Is(Role::Solid)) continue;
        const Shape& shape = part->Form;
        const Bounds box = shape.LocalBounds();
        const Vector3 size = Max(box.Size(), Vector3::One * SmallestSide);
        const Vector3 center = toLocal * (shape.GetPose() * box.Center() - Owner.Position());
        const float share = size.x * size.y * size.z * (shape.IsRound() ? Pi / 6 : 1);
        Vector3 ownSpread;
        for (const Vector3 side : Convex::Box({{}, toLocal * shape.GetPose().Rotation}, size).Axes) {
            ownSpread += Scale(side, side) / (shape.IsRound() ? 20 : 12);
        }
        volume += share;
        centers += center * share;
        spread += (ownSpread + Scale(center, center)) * share;
    }
    const Vector3 middle = volume > 0 ? centers / volume : Vector3::Zero;
    LocalCenter = PlacedCenter.value_or(middle);
    // Spread about the centre of mass: E[x x] - 2 c E[x] + c c, which is E[x x] - c c when c is the middle.
    const Vector3 shift = PlacedCenter ? Scale(LocalCenter, LocalCenter) - Scale(LocalCenter, middle) * 2
                                       : -Scale(LocalCenter, LocalCenter);
    UnitInertia = volume > 0 ? Moments(spread / volume + shift) : Vector3::One;
}

Vector3 Body::CenterOfMass() {
    UpdateMass();
    return Owner.Position() + Owner.Rotation() * LocalCenter;
}

Vector3 Body::ClosestPoint(Vector3 point) {
    Vector3 nearest = CenterOfMass();
    for (const Fixture* part : Parts) {
        if (!part->Is(Role::Solid)) continue;
        const Vector3 candidate = part->Form.ClosestPoint(point);
        if (Distance(candidate, point) < Distance(nearest, point)) nearest = candidate;
    }
    return nearest;
}

Vector3 Body::SpinFrom(Vector3 angularImpulse) {
    UpdateMass();
    const Vector3 local = Inverse(Owner.Rotation()) * angularImpulse / Owner.OwnMass;
    return Owner.Rotation() * Vector3{local.x / UnitInertia.x, local.y / UnitInertia.y, local.z / UnitInertia.z};
}

bool Body::IsDrowsy() const { return CalmTime >= TimeToSleep; }

void Body::WakeUp() {
    CalmTime = 0;
    if (!Home || std::exchange(Awake, true)) return;
    Home->Activate(*this);
}

void Body::Sleep() {
    Awake = false;
    if (IsDynamic()) Owner.Linear = Owner.Angular = PendingPush = PendingSpin = Kick = Vector3::Zero;
}

void Body::NoteMoved() {
    if (!Committing) WakeUp();
}

bool Body::HasRider() const { return HasDynamicBodyBelow(Owner.Object()); }

void Body::ArriveEarly() {
    Owner.Object().SetPose(Target->Position, Target->Rotation);
    Target.reset();
}

bool Body::IsPrepared() const { return Home && PreparedStep == Home->StepNumber(); }

void Body::Prepare() {
    if (IsPrepared()) return;
    PreparedStep = Home->StepNumber();
    UpdateMass();
    Start = End = {Owner.Position(), Owner.Rotation()};
    Depth = 0;
    if (IsDynamic()) ApplyForces();
    else AimAtTarget();
    PendingPush = PendingSpin = Kick = Vector3::Zero;
    ApproachVelocity = Owner.Linear;
    LoadSolver();
}

void Body::ApplyForces() {
    const Vector3 fall = Vector3::Down * (Owner.Falls ? Gravity * StepLength : 0);
    const Vector3 velocity = (Owner.Linear + PendingPush + fall) * Clamp01(1 - Owner.Drag * StepLength);
    const Vector3 spin = (Owner.Angular + PendingSpin) * Clamp01(1 - Owner.AngularDrag * StepLength);
    Owner.Linear = Scale(velocity, FreeAxes(Owner.FixedPosition));
    Owner.Angular = ClampLength(Scale(spin, FreeAxes(Owner.FixedRotation)), Owner.MaxAngularVelocity);
}

void Body::AimAtTarget() {
    Owner.Linear = Owner.Angular = Vector3::Zero;
    if (!Target) return;
    End = *Target;
    Owner.Linear = (End * LocalCenter - Start * LocalCenter) / StepLength;
    Owner.Angular = SpinBetween(Start.Rotation, End.Rotation);
}

void Body::LoadSolver() {
    const float mass = IsDynamic() ? Owner.OwnMass : 0;
    Solved.setLinearFactor(ToBullet(FreeAxes(Owner.FixedPosition)));
    Solved.setAngularFactor(ToBullet(FreeAxes(Owner.FixedRotation)));
    Solved.setMassProps(mass, ToBullet(UnitInertia * mass));
    Solved.setCollisionFlags(IsDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
    Solved.setWorldArrayIndex(Home->NextSolverIndex());
    Solved.setWorldTransform(ToBullet(Pose{Start * LocalCenter, Start.Rotation}));
    Solved.updateInertiaTensor();
    Solved.setLinearVelocity(ToBullet(Owner.Linear));
    Solved.setAngularVelocity(ToBullet(Owner.Angular));
}

void Body::Integrate(bool solved) {
    if (solved) {
        Owner.Linear = Settled(FromBullet(Solved.getLinearVelocity()));
        Owner.Angular = ClampLength(Settled(FromBullet(Solved.getAngularVelocity())), Owner.MaxAngularVelocity);

        // The solver undoes overlaps by moving a body, without giving it speed.
        End.Position += FromBullet(Solved.getWorldTransform().getOrigin()) - Start * LocalCenter;
        if (Owner.FixedRotation != Axes::All) End.Rotation = FromBullet(Solved.getOrientation());
    }
    if (Owner.Angular != Vector3::Zero) {
        End.Rotation = AngleAxis(Length(Owner.Angular) * StepLength * RadiansToDegrees, Owner.Angular) * End.Rotation;
    }
    End.Position += Owner.Linear * StepLength + (Start.Rotation * LocalCenter - End.Rotation * LocalCenter);

    const Vector3 spin = Inverse(Start.Rotation) * Owner.Angular;
    const float energy = (SquaredLength(Owner.Linear) + Dot(Scale(spin, spin), UnitInertia)) / 2;
    CalmTime = energy < Owner.SleepThreshold ? CalmTime + StepLength : 0;
}

void Body::Redirect(Vector3 velocity) { Owner.Linear = Settled(Scale(velocity, FreeAxes(Owner.FixedPosition))); }

void Body::Commit() {
    if (Target && Owner.Continuous) Path.push_back({Start.Position, End.Position});
    if ((IsDynamic() || Target) && IsFinite(End.Position)) Owner.Object().SetPose(End.Position, End.Rotation);
    else Sleep();
    Target.reset();
    Owner.Object().PoseVersion(); // reading the pose asks for word of the next move
    Committing = false;
}

} // namespace engine::physics
