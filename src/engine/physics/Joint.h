#pragma once

#include "engine/core/Enum.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace physics {
class Link;
}

/// Ties the body of its object to another body, or to the world, as the two stand at its first step. Joined bodies
/// do not collide. When it breaks it sends "OnJointBreak" to its object and destroys itself.
class Joint : public Component {
public:
    ENGINE_NESTED_ENUM(Type, Fixed, Hinge, Ball)

    Joint();
    ~Joint() override;

    Type Kind = Type::Ball;
    Ref<RigidBody> ConnectedBody;  ///< none ties it to the world
    Vector3 Anchor;                ///< the pivot, in the object's own space
    Vector3 Axis = Vector3::Right; ///< of the hinge, or of a ball joint's twist, in the object's own space
    Vector2 Twist{-180, 180};      ///< least and most degrees about the axis
    float Swing = 45;              ///< degrees by which a ball joint may lean off the axis, up to 85
    float BreakForce = Infinity;   ///< may change at any time

    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    static void Register(ClassTable<Joint>& table);

private:
    std::unique_ptr<physics::Link> Simulated;
};

} // namespace engine
