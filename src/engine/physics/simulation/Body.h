#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/physics/simulation/Fixture.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::physics {

class Link;

/// The simulation's side of a `RigidBody`. Between steps the scene object holds the pose and the component holds the
/// velocities; the solver's copy is loaded afresh for each step.
class Body {
public:
    /// A straight part of the way that the object went.
    struct Leg {
        Vector3 From, To;
    };

    explicit Body(RigidBody& owner);

    bool IsInWorld() const { return Home != nullptr; }
    bool IsDynamic() const { return !Owner.Kinematic; }
    void Enter(Simulation& home);
    void Leave();

    std::span<Fixture* const> Fixtures() const { return Parts; }
    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);

    /// Has every collider at or below the object look again for its body.
    void Regather();

    Vector3 CenterOfMass();
    void NoteMassChanged() { MassIsStale = true; }

    /// The nearest point of its solid colliders; without any, its centre of mass.
    Vector3 ClosestPoint(Vector3 point);

    /// The spin that an angular impulse gives.
    Vector3 SpinFrom(Vector3 angularImpulse);

    /// Awake bodies take part in the step. A kinematic one is awake only when it has been moved.
    bool IsAwake() const { return Awake; }
    bool IsDrowsy() const;
    void WakeUp();
    void Sleep();
    void NoteMoved();

    // The parts of a step, in order.

    /// Whether a dynamic body hangs below its object.
    bool HasRider() const;

    /// Jumps to where a kinematic move would end, taking the objects below along.
    void ArriveEarly();

    /// Applies forces and hands the body to the solver, once in a step however often it is asked.
    void Prepare();
    bool IsPrepared() const;

    /// Takes back the solver's results, and sets `End` as though nothing were in the way.
    void Integrate(bool solved);

    /// Sets the velocity that an impact leaves.
    void Redirect(Vector3 velocity);

    /// From here until `Commit`, being moved is the simulation's doing and does not count as a teleport.
    void BeginCommit() { Committing = true; }

    /// Moves the object to `End`.
    void Commit();

    RigidBody& Owner;
    btRigidBody Solved;
    Vector3 LocalCenter;              ///< of mass, in the object's turned but unscaled space
    std::optional<Vector3> PlacedCenter; ///< set by hand, in place of the colliders' middle
    Vector3 PendingPush, PendingSpin; ///< velocity that forces will add in the next step
    Vector3 Kick;                     ///< of the impulses since the last step, which outlive a written velocity
    std::optional<Pose> Target;       ///< of a kinematic move
    std::vector<Leg> Path;            ///< since volumes were last checked; kept by continuous bodies only

    std::vector<Link*> Links; ///< the joints that hold it, its own and those of others

    // Valid during a step.
    Pose Start, End;
    Vector3 ApproachVelocity; ///< before contacts changed it
    float Depth = 0;          ///< of its deepest contact
    int Island = 0;
    int Nesting = 0;     ///< the number of objects above it
    bool Listed = false; ///< among the simulation's active bodies

private:
    void UpdateMass();
    void ApplyForces();
    void AimAtTarget();
    void LoadSolver();

    Simulation* Home = nullptr;
    std::vector<Fixture*> Parts;
    Vector3 UnitInertia = Vector3::One; ///< about the object's axes, for a mass of 1
    long long PreparedStep = -1;
    float CalmTime = 0; ///< seconds
    bool MassIsStale = true;
    bool Awake = false;
    bool Committing = false;
};

} // namespace engine::physics
