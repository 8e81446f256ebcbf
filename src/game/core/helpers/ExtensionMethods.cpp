/*
 * Stateless helpers for target volumes, sight-blocking layers, vector scaling and collision
 * exceptions.
 */
#include "game/core/helpers/ExtensionMethods.h"

#include "engine/physics/Collider.h"

namespace game::ExtensionMethods {

bool InsideConvexBox(const SceneObject& origin, Vector3 position, Vector3 near, Vector3 far) {
    const Vector3 local = AbsVector3(origin.InverseTransformPoint(position));
    // The size follows the straight distance, not the depth. For C_LockOn_Homing at 6.5 of 13, the
    // half-size is 5 by 4.75.
    const Vector3 halfSize = Lerp(near, far, InverseLerp(0, far.z, Distance(origin.Position(), position)));
    return local.x <= halfSize.x && local.y <= halfSize.y && near.z <= local.z && local.z <= far.z;
}

LayerMask HomingBlock_Mask() {
    return {"Default", "PlayerCollision", "BreakableObj", "InvisibleCollision", "Object/PlayerOnlyCol"};
}

Vector3 Vector3Maxamize(Vector3 vector) {
    constexpr float SmallestDivisor = 1e-5f;
    const float largest = std::max({vector.x, vector.y, vector.z});
    // The largest signed component counts: (-8, 2, 0) becomes (-4, 1, 0).
    return largest > SmallestDivisor ? vector / largest : vector;
}

void SetBrokenColFix(SceneObject& source, SceneObject& target) { IgnoreCollisions(source, target); }

} // namespace game::ExtensionMethods
