/*
 * Turns one finger's drag into a tilt. The first finger to land becomes `Steering` and sets the
 * centre, its moves are measured from there, and its lift calls `Rest`, which undoes the shift of
 * `Base`. Other fingers still count as presses in `PointerArea` but do not steer.
 */
#include "engine/canvas/FloatingStick.h"

#include "engine/Scene.h"

namespace engine {

ENGINE_REGISTER(FloatingStick);

void FloatingStick::Register(ClassTable<FloatingStick>& table) {
    table.Base<PointerArea>();
    table.Field("Base", &FloatingStick::Base);
    table.Field("Handle", &FloatingStick::Handle);
    table.Field("Range", &FloatingStick::Range);
    table.Field("DeadZone", &FloatingStick::DeadZone);
    table.Field("HideAtRest", &FloatingStick::HideAtRest);
    table.ReadOnly("Tilt", &FloatingStick::Tilt);
}

void FloatingStick::OnPointerDown(int finger, Vector2 place) {
    PointerArea::OnPointerDown(finger, place);
    // The base call may send `Down`, and its receiver may disable this stick. The finger has then
    // been released already, so taking it now would leave the stick held with no lift to come.
    if (Steering || !IsActiveAndEnabled()) return;
    Steering = finger;
    Center = place;
    if (!Base) return;
    BaseShift = Vector3{place.x, place.y, 0} - Base->LocalPosition();
    Base->SetLocalPosition(Base->LocalPosition() + BaseShift);
    Base->SetActive(true);
}

void FloatingStick::OnPointerMoved(int finger, Vector2 place) {
    if (Steering != finger) return;
    const Vector2 offset = ClampLength(place - Center, Range);
    const Vector2 tilt = offset / Max(Range, 1.0f);
    // With a `Range` of 80, a drag of 100 is cut to 80 and gives a tilt of 1. A drag of 4 gives
    // 0.05, which reads as zero, though the handle still moves by 4.
    CurrentTilt = Length(tilt) > DeadZone ? tilt : Vector2{};
    if (Handle) Handle->SetLocalPosition({offset.x, offset.y, 0});
}

void FloatingStick::OnPointerUp(int finger) {
    if (Steering == finger) Rest();
    PointerArea::OnPointerUp(finger);
}

void FloatingStick::Rest() {
    Steering.reset();
    CurrentTilt = {};
    if (Handle) Handle->SetLocalPosition({});
    if (!Base) return;
    // The shift is zeroed as it is taken back, so resting again, or at creation, moves nothing.
    Base->SetLocalPosition(Base->LocalPosition() - std::exchange(BaseShift, {}));
    Base->SetActive(!HideAtRest);
}

} // namespace engine
