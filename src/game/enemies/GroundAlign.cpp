/*
 * Finds the ground with one ray and poses the body from the hit.
 */
#include "game/enemies/GroundAlign.h"

#include "engine/Physics.h"

namespace game {

Vector3 AlignToGround(SceneObject& body, float lift, float length, Vector3 down, LayerMask layers, bool levelIfNone) {
    RaycastHit ground;
    if (!Raycast(body.Position() + body.Up() * lift, down, ground, length, layers)) {
        if (levelIfNone) body.SetRotation(FromToRotation(body.Up(), Vector3::Up) * body.Rotation());
        return Vector3::Zero;
    }
    // The turn is the shortest from up to normal, so the heading changes no more than the slope
    // demands.
    body.SetPose(ground.Point, FromToRotation(body.Up(), ground.Normal) * body.Rotation());
    return ground.Normal;
}

} // namespace game
