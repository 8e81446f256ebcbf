#pragma once

#include "engine/physics/Joint.h"

class btGeneric6DofSpring2Constraint;
class btRigidBody;
class btTypedConstraint;

namespace engine::physics {

class Simulation;

/// The simulation's side of a `Joint`.
class Link {
public:
    explicit Link(Joint& owner);
    ~Link();

    /// Takes hold of its bodies, the first time as they stand. `ground` stands in for the world. False while it
    /// lacks a body.
    bool Bind(btRigidBody& ground);
    void Release();

    /// Bound, with its bodies in the world.
    bool Holds() const;
    bool Involves(const Body& body) const;
    bool IsBroken() const;
    void WakeBodies() const;

    // While it holds:
    Body& Own() const { return OwnBody->Simulated(); }

    /// Null for the world.
    Body* Other() const { return OtherBody ? &OtherBody->Simulated() : nullptr; }

    /// The constraint, ready for this step.
    btTypedConstraint& Prepare();

    Joint& Owner;
    Simulation* Home = nullptr;
    long long SolvedStep = -1;

private:
    bool Construct(btRigidBody& ground);
    void SetLimits();

    Ref<RigidBody> OwnBody, OtherBody;
    bool TiedToWorld = false;
    Pose OwnFrame, OtherFrame; ///< the pivot, with x along the axis, in each object's unscaled space
    std::unique_ptr<btGeneric6DofSpring2Constraint> Constraint;
};

} // namespace engine::physics
