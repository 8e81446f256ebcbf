/*
 * Connects a joint to a Bullet constraint between two bodies, or between a body and the ground.
 * Binding builds the constraint once and enters the link in its bodies' lists; before each solve,
 * the frames, break threshold and limits are set again from the joint's current values. Releasing
 * only takes the link out of those lists, so a later binding keeps the original pivot. Preparing
 * needs an earlier successful binding.
 */
#include "engine/physics/simulation/Link.h"

#include "engine/physics/shapes/BulletMath.h"
#include "engine/physics/simulation/Body.h"
#include "engine/scene/Clock.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace engine::physics {
namespace {

/// Degrees. Nearer a right angle, the constraint's Euler angles lock.
constexpr float WidestSwing = 85;

Pose RelativeTo(const Component& holder, const Pose& pose) {
    const Quaternion toLocal = Inverse(holder.Rotation());
    return {toLocal * (pose.Position - holder.Position()), toLocal * pose.Rotation};
}

// Bullet measures a body's frames from its center of mass. With the center at (0, 1, 0), a pivot
// at (0, 3, 0) becomes (0, 2, 0). The world has no such offset.
btTransform AboutCenterOfMass(const Pose& frame, const Body* body) {
    return ToBullet(Pose{body ? frame.Position - body->LocalCenter : frame.Position, frame.Rotation});
}

} // namespace

Link::Link(Joint& owner) : Owner(owner) {}
Link::~Link() = default;

bool Link::Bind(btRigidBody& ground) {
    if (!Constraint && !Construct(ground)) return false;
    for (const Ref<RigidBody>& body : {OwnBody, OtherBody}) {
        if (body) body->Simulated().Links.push_back(this);
    }
    // Sleeping bodies are not solved, so the joint would have no effect on them until something
    // else woke them.
    WakeBodies();
    return true;
}

void Link::Release() {
    for (const Ref<RigidBody>& body : {OwnBody, OtherBody}) {
        if (body) std::erase(body->Simulated().Links, this);
    }
    WakeBodies();
}

bool Link::Construct(btRigidBody& ground) {
    OwnBody = Owner.GetComponent<RigidBody>();
    OtherBody = Owner.ConnectedBody;
    if (!OwnBody || OwnBody == OtherBody) return false;

    // Remembered because `OtherBody` also turns null when that body is destroyed. `Holds` can then
    // tell a joint to the world from one that has lost its partner.
    TiedToWorld = !OtherBody;
    const Pose pivot{Owner.Object().TransformPoint(Owner.Anchor),
                     Owner.Rotation() * FromToRotation(Vector3::Right, Owner.Axis)};
    OwnFrame = RelativeTo(*OwnBody, pivot);
    OtherFrame = TiedToWorld ? pivot : RelativeTo(*OtherBody, pivot);
    Constraint = std::make_unique<btGeneric6DofSpring2Constraint>(TiedToWorld ? ground : Other()->Solved, Own().Solved,
                                                                  ToBullet(OtherFrame), ToBullet(OwnFrame));
    return true;
}

bool Link::Holds() const {
    return Constraint && OwnBody && Own().IsInWorld() && (TiedToWorld || (OtherBody && Other()->IsInWorld()));
}

bool Link::Involves(const Body& body) const { return OwnBody == body.Owner || OtherBody == body.Owner; }

// Bullet disables a constraint whose impulse exceeds its breaking threshold.
bool Link::IsBroken() const { return Constraint && !Constraint->isEnabled(); }

void Link::WakeBodies() const {
    for (const Ref<RigidBody>& body : {OwnBody, OtherBody}) {
        if (body && !body->IsKinematic() && body->IsSleeping()) body->WakeUp();
    }
}

btTypedConstraint& Link::Prepare() {
    Own().Prepare();
    if (Other()) Other()->Prepare();
    Constraint->setFrames(AboutCenterOfMass(OtherFrame, Other()), AboutCenterOfMass(OwnFrame, &Own()));
    // The threshold is an impulse, so the force is multiplied by the step: 100 over a step of 0.02
    // gives 2. The cap turns an infinite force into a number that Bullet can work with.
    Constraint->setBreakingImpulseThreshold(Min(Owner.BreakForce * StepLength, BT_LARGE_FLOAT));
    SetLimits();
    return *Constraint;
}

// The constraint measures its angles the other way round, and a lower limit above the upper leaves an axis free.
void Link::SetLimits() {
    const Vector2 twist = Owner.Kind == Joint::Type::Fixed ? Vector2{} : Owner.Twist * DegreesToRadians;
    const float swing = Owner.Kind == Joint::Type::Ball ? Clamp(Owner.Swing, 0.0f, WidestSwing) * DegreesToRadians : 0;
    // A twist from -180 to 180 spans 360 degrees and so counts as no limit at all.
    const bool turnsFreely = Owner.Kind != Joint::Type::Fixed && Owner.Twist.y - Owner.Twist.x >= 360;
    // A twist from -30 to 60 degrees is handed over as -60 to 30, in radians. Swing is 0 unless
    // the joint is a ball, which locks the other two axes.
    Constraint->setAngularLowerLimit({turnsFreely ? 1 : -twist.y, -swing, -swing});
    Constraint->setAngularUpperLimit({turnsFreely ? -1 : -twist.x, swing, swing});
}

} // namespace engine::physics
