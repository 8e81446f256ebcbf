/*
 * Sets a button's states as a finger lands or lifts, then clears `Pressed` and `Released` at the
 * end of the frame through a routine. `Held` outlasts it.
 */
#include "game/core/touch/ButtonStates.h"

#include "engine/input/Input.h"
#include "game/core/options/Settings.h"

namespace game {

ENGINE_REGISTER(ButtonStates);

void ButtonStates::Register(ClassTable<ButtonStates>& table) {
    table.ReadOnly("Pressed", &ButtonStates::Pressed);
    table.ReadOnly("Held", &ButtonStates::Held);
    table.ReadOnly("Released", &ButtonStates::Released);
    table.Method("OnDown", &ButtonStates::OnDown);
    table.Method("OnUp", &ButtonStates::OnUp);
}

void ButtonStates::OnDown() {
    Become(true);
    if (Settings::Options().Vibration == 1) Inputs().HapticTap();
}

void ButtonStates::Become(bool down) {
    Pressed = Held = down;
    Released = !down;
    // An earlier routine is stopped first, so only the newest change has a clearing pending.
    StopRoutines();
    StartRoutine(ClearEdges());
}

Routine ButtonStates::ClearEdges() {
    co_await EndOfFrame();
    Pressed = Released = false;
}

} // namespace game
