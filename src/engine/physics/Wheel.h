#pragma once

#include "engine/core/List.h"
#include "engine/physics/Queries.h"

namespace engine {

/// Where a wheel touches the ground, and how it grips there.
struct WheelHit {
    Vector3 Point;    ///< on the ground, under the wheel's middle
    Vector3 Normal;   ///< of the ground
    Vector3 ForwardDir, SidewaysDir;
    float Force = 0;        ///< with which the spring presses the wheel down
    float ForwardSlip = 0;  ///< speed of the tyre's face over the ground, positive while it spins ahead
    float SidewaysSlip = 0; ///< speed at which the tyre slides sideways
    Ref<engine::Collider> Collider;
};

/// A wheel on a spring, hanging below its object along the object's down, on the nearest body above it. Each step
/// it feels for the ground with a ray, pushes the body up by its spring and damper, and grips the ground along and
/// across its heading, no harder than the load times its grip. The tyre turns by the motor, the brake and the road.
/// Its object marks the top of the spring's travel, and its first child, if any, is posed as the wheel.
class WheelCollider : public Component {
public:
    float Radius = 0.4f;
    float WheelMass = 20;
    float SuspensionDistance = 0.3f; ///< of the spring's travel
    float Spring = 20000;            ///< force per unit of compression
    float Damper = 2000;             ///< force per unit of compression speed
    float ForwardGrip = 1.2f;        ///< friction against the load, along the heading
    float SidewaysGrip = 1.4f;       ///< and across it
    float MaxSpin = 300;             ///< radians per second that the tyre never exceeds

    // Set by the vehicle, for the steps to come.
    float MotorTorque = 0;
    float BrakeTorque = 0;
    float SteerAngle = 0; ///< degrees about the object's up, positive to the right

    bool IsGrounded() const { return Touching; }

    /// False when the wheel is off the ground.
    bool GetGroundHit(WheelHit& hit) const;

    /// Revolutions per minute, forward positive. Exactly 0 while a brake holds the wheel still.
    float Rpm() const;

    /// Where the wheel is drawn: at the spring's length, steered and turned by its spin.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;

    /// Radians per second.
    float Spin() const { return Omega; }

    static constexpr int Priority = 1000; ///< after the game has set the torques for the step

    void OnStarted() override;
    void PhysicsTick() override;
    static void Register(ClassTable<WheelCollider>& table);

private:
    void Probe(RigidBody& body);
    void Grip(RigidBody& body, float dt);
    void TurnFreely(float dt);
    float ShareOfBody(const RigidBody& body) const;

    Ref<RigidBody> Body;
    int Siblings = 1; ///< wheels on the body
    bool Touching = false;
    WheelHit Hit;
    float Compression = 0; ///< of the spring, 0 fully out
    float Omega = 0;       ///< the tyre's spin, radians per second
    float Angle = 0;       ///< the tyre's turn, degrees
    List<RaycastHit> Found;
};

} // namespace engine
