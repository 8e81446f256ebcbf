#pragma once

#include "engine/physics/Collider.h"

#include <span>

namespace engine {

struct ContactPoint {
    Vector3 Point;
    Vector3 Normal;       ///< points toward the receiver
    float Separation = 0; ///< negative when the shapes overlap
    Ref<Collider> Other;
};

/// What a contact hook learns. It goes to the objects of both colliders and of their bodies.
struct Contact {
    Collider& Own;
    Collider& Other;
    Vector3 RelativeVelocity;             ///< the other's velocity less the receiver's, before they met
    std::span<const ContactPoint> Points; ///< valid during the hook; empty on exit

    /// The object of the other's body or, when it has none, of the other collider.
    SceneObject& OtherObject() const;
};

} // namespace engine
