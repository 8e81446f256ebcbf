#pragma once

#include "engine/animation/Animator.h"
#include "game/Engine.h"

namespace game {

class PlayerBase;
class UI;

/// Marks the player's lock-on target while the character could attack it.
class HomingReticle : public Component {
public:
    Ref<UI> HUD;

    /// Whether the character ever locks on.
    static bool Serves(const PlayerBase& player);
    bool CanLock() const;

    void FrameTick() override;
    static void Register(ClassTable<HomingReticle>& table);

private:
    void BeginLock();
    void TightenLock();
    void Follow(Vector3 target);

    Ref<SceneObject> LockOnObject; ///< the whole reticle
    Ref<Animator> LockOnAnimator;
    Ref<SceneObject> Circle, Cross;
    Ref<SceneObject> Indicator;         ///< points to the left; stands in for the circle at the screen's edge
    float LockVelocity = 50;            ///< how fast the circle shrinks, in scale per second
    Vector3 StartLockOnOffset{5, 5, 5}; ///< the circle's scale on a new target
    Vector3 LockedOffset = Vector3::One;
    Ref<SceneObject> LastTarget;
    float LockOnZRot = 0; ///< degrees
    bool OutOfScreen = false;
};

} // namespace game
