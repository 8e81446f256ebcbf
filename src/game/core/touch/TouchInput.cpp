/*
 * Feeds the on-screen controls into the one `GameInput`. `Feed` passes the controls of a layout to
 * the `Copy` overload for their kind, every frame while the layout runs and once more, with empty
 * sources, when it is disabled. That last pass releases whatever was held, since a hidden layout
 * no longer ticks. The title's component does the same for Start alone.
 */
#include "game/core/touch/TouchInput.h"

#include "game/core/input/GameInput.h"

namespace game {
namespace {

// Writes all three flags on every call, so a missing source clears a press instead of leaving the
// last one standing.
void Copy(GameInput::Button& button, Ref<ButtonStates> source) {
    if (source) button.Override(source->Pressed, source->Held, source->Released);
    else button.Override(false, false, false);
}

void Copy(GameInput::Axis& axis, Ref<TouchAxis> source) {
    axis.Override(source ? source->Xaxis : 0, source ? source->Yaxis : 0);
}

void Copy(GameInput::Axis& axis, Ref<FloatingStick> source) {
    const Vector2 tilt = source ? source->Tilt() : Vector2();
    axis.Override(tilt.x, tilt.y);
}

} // namespace

ENGINE_REGISTER(TouchInputZ47);

void TouchInputZ47::Register(ClassTable<TouchInputZ47>& table) {
    table.Priority(GameInput::FeedPriority);
    table.Field("AButton", &TouchInputZ47::AButton);
    table.Field("BButton", &TouchInputZ47::BButton);
    table.Field("XButton", &TouchInputZ47::XButton);
    table.Field("YButton", &TouchInputZ47::YButton);
    table.Field("StartButton", &TouchInputZ47::StartButton);
    table.Field("BackButton", &TouchInputZ47::BackButton);
    table.Field("LeftBumper", &TouchInputZ47::LeftBumper);
    table.Field("RightBumper", &TouchInputZ47::RightBumper);
    table.Field("LeftTrigger", &TouchInputZ47::LeftTrigger);
    table.Field("RightTrigger", &TouchInputZ47::RightTrigger);
    table.Field("dpad", &TouchInputZ47::dpad);
    table.Field("LeftAnalog", &TouchInputZ47::LeftAnalog);
    table.Field("RightAnalog", &TouchInputZ47::RightAnalog);
}

void TouchInputZ47::Feed(bool isShown) const {
    // An empty `Ref<T>` keeps the type of the source, which picks the overload. A bare `nullptr`
    // would fit both the `TouchAxis` and the `FloatingStick` version for an axis.
    const auto copy = [isShown]<class T>(auto& control, Ref<T> source) { Copy(control, isShown ? source : Ref<T>()); };
    GameInput& input = *GameInput::Instance();
    copy(input.AButton, AButton);
    copy(input.BButton, BButton);
    copy(input.XButton, XButton);
    copy(input.YButton, YButton);
    copy(input.StartButton, StartButton);
    copy(input.BackButton, BackButton);
    copy(input.LeftBumper, LeftBumper);
    copy(input.RightBumper, RightBumper);
    copy(input.LeftTrigger, LeftTrigger);
    copy(input.RightTrigger, RightTrigger);
    copy(input.DPad, dpad);
    copy(input.LeftStick, LeftAnalog);
    copy(input.RightStick, RightAnalog);
}

ENGINE_REGISTER(TouchInputZ47Title);

void TouchInputZ47Title::Register(ClassTable<TouchInputZ47Title>& table) {
    table.Priority(GameInput::FeedPriority);
    table.Field("StartButton", &TouchInputZ47Title::StartButton);
}

void TouchInputZ47Title::FrameTick() { Copy(GameInput::Instance()->StartButton, StartButton); }
// `nullptr` is enough here, as only one overload takes a button.
void TouchInputZ47Title::OnDisabled() { Copy(GameInput::Instance()->StartButton, nullptr); }

} // namespace game
