#pragma once

#include "game/Engine.h"

namespace game {

/// A free camera for looking around a scene: W, A, S, D, Space and Left Shift fly, and dragging the mouse turns.
class FirstPersonFlyingController : public Component {
public:
    float speed = 1;
    Ref<SceneObject> cameraTransform; ///< the child that pitches
    bool dontRequireClick = false;
    bool limitPosition = false;
    Vector3 minPosition, maxPosition;

    void LateFrameTick() override;
    static void Register(ClassTable<FirstPersonFlyingController>& table);

private:
    void Movement();
    void MouseLook();

    Vector3 movementVectorSmooth;
    Vector3 rotationVectorSmooth; ///< pitch and yaw
};

} // namespace game
