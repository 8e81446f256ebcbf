#include "game/ui/MenuInput.h"

#include "engine/input/Input.h"
#include "game/core/input/GameInput.h"

namespace game::MenuInput {
namespace {

constexpr float FirstRepeat = 0.5f; ///< seconds
constexpr float FastRepeat = 0.125f;

/// No thumb pushes a stick quite straight, and going down a list must not change the values on the way.
float UnlessMinor(float along, float across) { return Abs(along) < Abs(across) ? 0 : along; }

} // namespace

bool Confirm() {
    return Controls().AButton.Pressed || Controls().XButton.Pressed || (Start() && Inputs().WentDown(Key::Return));
}

bool Back() { return Controls().BButton.Pressed || (Start() && Inputs().WentDown(Key::Escape)); }

bool Start() { return Controls().StartButton.Pressed; }

float Horizontal() { return UnlessMinor(Controls().LeftStick.X, Controls().LeftStick.Y) + Controls().DPad.X; }

float Vertical() { return -UnlessMinor(Controls().LeftStick.Y, Controls().LeftStick.X) - Controls().DPad.Y; }

void RepeatingAxis::Read(float value, float now) {
    // A direction held as the menu opens was meant for what came before it, such as running, and counts once let go.
    if (IsHeldOver && value != 0) return;
    IsHeldOver = false;
    Value = value;
    if (value != 0 && now - Mark <= (IsFast ? FastRepeat : FirstRepeat)) return;
    Mark = now;
    IsUsed = false;
    IsFast = value != 0;
}

int RepeatingAxis::TakeStep() {
    if (IsUsed || Value == 0) return 0;
    IsUsed = true;
    return Value > 0 ? 1 : -1;
}

bool RepeatingAxis::Move(int& selection, int count) {
    const int step = TakeStep();
    selection = Wrapped(selection, step, count);
    return step != 0;
}

} // namespace game::MenuInput
