#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,         ///< acts through the next step, less on a heavy body
    Acceleration,  ///< acts through the next step, whatever the mass
    Impulse,       ///< acts at once, less on a heavy body, and outlasts a velocity written before the next step
    VelocityChange ///< acts at once, whatever the mass, and outlasts a velocity written before the next step
};

/// A choice among the world's axes. In data: `true`, `false`, or letters such as "XZ".
struct Axes {
    bool X = false, Y = false, Z = false;

    static const Axes None, All;
    bool operator==(const Axes&) const = default;
};

inline constexpr Axes Axes::None{};
inline constexpr Axes Axes::All{true, true, true};

/// Lets the simulation move its object, with the colliders at and below it. Writing the object's pose teleports
/// the body. The plain fields may change at any time.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float Drag = 0;                ///< share of the velocity lost per second
    float AngularDrag = 0.05f;     ///< share of the spin lost per second
    float MaxAngularVelocity = 7;  ///< radians per second
    float SleepThreshold = 0.005f; ///< kinetic energy per unit of mass under which it may sleep; 0 never sleeps
    int SolverIterations = 8;
    bool Continuous = false; ///< sweeps its path, so that it passes no thin wall and misses no thin trigger

    float Mass() const { return OwnMass; }
    void SetMass(float mass);
    bool UsesGravity() const { return Falls; }
    void SetUseGravity(bool useGravity);

    /// A kinematic body moves only as told. It pushes dynamic bodies, and ignores forces and written velocities.
    bool IsKinematic() const { return Kinematic; }
    void SetKinematic(bool kinematic);

    Axes FrozenPosition() const { return FixedPosition; }
    Axes FrozenRotation() const { return FixedRotation; }
    void FreezePosition(Axes axes);
    void FreezeRotation(Axes axes);

    /// As written, and after a step as collisions left it.
    Vector3 Velocity() const { return Linear; }
    void SetVelocity(Vector3 velocity);

    /// Radians per second about the world's axes.
    Vector3 AngularVelocity() const { return Angular; }
    void SetAngularVelocity(Vector3 spin);
    Vector3 PointVelocity(Vector3 worldPoint) const;
    Vector3 WorldCenterOfMass() const;

    /// In the object's own turned but unscaled space. Until set, the colliders' middle; reset with `std::nullopt`.
    std::optional<Vector3> CenterOfMass() const;
    void SetCenterOfMass(std::optional<Vector3> localCenter);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    /// Pushes away from `center`, fading to nothing at `radius` (0 never fades). The push seems to come from
    /// `upward` units lower, which lifts the body.
    void AddExplosionForce(float force, Vector3 center, float radius, float upward = 0,
                           ForceMode mode = ForceMode::Force);

    /// A kinematic body travels there during the next step, pushing what is in its way. A dynamic one is put there
    /// at once and keeps its velocity. If continuous, either notices the triggers on the way.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    void OnObjectChanged(ObjectChange change) override;
    static void Register(ClassTable<RigidBody>& table);

    /// For the simulation.
    physics::Body& Simulated() const { return *State; }

private:
    friend class physics::Body;

    void Reconfigure();

    float OwnMass = 1;
    bool Falls = true;
    bool Kinematic = false;
    Axes FixedPosition;
    Axes FixedRotation;
    Vector3 Linear;
    Vector3 Angular;
    std::unique_ptr<physics::Body> State;
};

} // namespace engine
