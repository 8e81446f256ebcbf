#pragma once

#include "game/Engine.h"

/// What lock-on attacks and breakable objects share.
namespace game::ExtensionMethods {

/// Whether `position` lies in a box ahead of `origin` whose half-width and half-height grow with distance, from
/// `near` to `far`. The z of each is a depth.
bool InsideConvexBox(const SceneObject& origin, Vector3 position, Vector3 near, Vector3 far);

/// The volume in which an attack looks for targets.
struct C_LockOn {
    Vector3 Near;
    Vector3 Far;

    constexpr C_LockOn(float nearX, float nearY, float depth, float farX, float farY)
        : Near(nearX, nearY, 0), Far(farX, farY, depth) {}

    bool Inside(const SceneObject& origin, Vector3 position) const {
        return InsideConvexBox(origin, position, Near, Far);
    }
};

inline constexpr C_LockOn C_LockOn_Homing{2.5f, 3, 13, 7.5f, 6.5f};
inline constexpr C_LockOn C_LockOn_Psycho{4, 4, 40, 15, 7.5f};
inline constexpr C_LockOn C_LockOn_Laser{10, 25, 300, 50, 150};

/// The layers that block the line of sight to a target.
LayerMask HomingBlock_Mask();

/// Leaves z as it is.
constexpr Vector3 AbsVector3(Vector3 vector) { return {Abs(vector.x), Abs(vector.y), vector.z}; }

/// Scales a vector so that its largest component is 1. One without a positive component is left as it is.
Vector3 Vector3Maxamize(Vector3 vector);

/// Keeps the pieces under `source` from colliding with what broke them, `target`.
void SetBrokenColFix(SceneObject& source, SceneObject& target);

} // namespace game::ExtensionMethods
