/*
 * Flies an object by keyboard and turns it by mouse, easing both inputs through smoothed vectors
 * kept between frames. Each late tick moves first and turns second, so movement uses the heading
 * from before this frame's turn.
 */
#include "game/core/debug/FirstPersonFlyingController.h"

#include "engine/input/Input.h"

namespace game {
namespace {

constexpr float SmoothingRate = 5;
constexpr float BaseSpeed = 9; ///< units per second
constexpr float DegreesPerMouseUnit = 2;

float KeyAxis(Key negative, Key positive) {
    // Gives -1, 0 or 1; holding both keys cancels out.
    return static_cast<float>(Inputs().IsDown(positive) - Inputs().IsDown(negative));
}

} // namespace

ENGINE_REGISTER(FirstPersonFlyingController);

void FirstPersonFlyingController::Register(ClassTable<FirstPersonFlyingController>& table) {
    table.Field("speed", &FirstPersonFlyingController::speed);
    table.Field("cameraTransform", &FirstPersonFlyingController::cameraTransform);
    table.Field("dontRequireClick", &FirstPersonFlyingController::dontRequireClick);
    table.Field("limitPosition", &FirstPersonFlyingController::limitPosition);
    table.Field("minPosition", &FirstPersonFlyingController::minPosition);
    table.Field("maxPosition", &FirstPersonFlyingController::maxPosition);
}

void FirstPersonFlyingController::LateFrameTick() {
    Movement();
    MouseLook();
}

void FirstPersonFlyingController::Movement() {
    const Vector3 keys{KeyAxis(Key::A, Key::D), KeyAxis(Key::LeftShift, Key::Space), KeyAxis(Key::S, Key::W)};
    // Normalizing keeps diagonal flight no faster than straight flight. In a frame of 0.02 s the
    // weight is 0.1, so a tenth of the remaining gap is closed.
    movementVectorSmooth = Lerp(movementVectorSmooth, Normalized(keys), DeltaTime() * SmoothingRate);

    // The rotation is this object's own. Pitch goes to the camera instead, so looking up or down
    // does not tilt the flight.
    const Vector3 moved = Position() + Rotation() * movementVectorSmooth * (BaseSpeed * speed * DeltaTime());
    SetPosition(limitPosition ? Min(Max(moved, minPosition), maxPosition) : moved);
}

void FirstPersonFlyingController::MouseLook() {
    // Without the button the target is zero, so a turn eases out rather than stopping dead.
    const Vector2 mouse = dontRequireClick || Inputs().IsDown(Key::MouseLeft) ? Inputs().MouseAxes() : Vector2();
    rotationVectorSmooth = Lerp(rotationVectorSmooth, Vector3(-mouse.y, mouse.x, 0), DeltaTime() * SmoothingRate);

    const Vector3 turn = rotationVectorSmooth * DegreesPerMouseUnit;
    Object().Rotate({0, turn.y, 0});
    cameraTransform->Rotate({turn.x, 0, 0});
}

} // namespace game
