#pragma once

#include "engine/Physics.h"
#include "game/Engine.h"

namespace game {

/// Stands a body on the ground below it: a ray from `lift` above its feet, `length` long, along `down`. On a hit the
/// body's up turns to the ground's normal and its feet go to the hit point; without one, with `levelIfNone`, its up
/// turns to world up where it is. Gives the normal, or zero for no ground.
Vector3 AlignToGround(SceneObject& body, float lift, float length, Vector3 down, LayerMask layers = DefaultQueryLayers(),
                      bool levelIfNone = false);

/// The same along the body's own down.
inline Vector3 AlignToGround(SceneObject& body, float lift, float length, LayerMask layers = DefaultQueryLayers()) {
    return AlignToGround(body, lift, length, -body.Up(), layers);
}

/// The way ahead along the ground that `AlignToGround` found, or `forward` itself on none.
inline Vector3 AlongGround(Vector3 forward, Vector3 normal) {
    return normal == Vector3::Zero ? forward : ProjectOnPlane(forward, normal);
}

} // namespace game
