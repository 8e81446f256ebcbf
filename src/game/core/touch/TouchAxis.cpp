/*
 * Turns a direction button into axis values that last until the end of the frame, when a routine
 * sets both back to 0.
 */
#include "game/core/touch/TouchAxis.h"

namespace game {

ENGINE_REGISTER(TouchAxis);

void TouchAxis::Register(ClassTable<TouchAxis>& table) {
    table.ReadOnly("Xaxis", &TouchAxis::Xaxis);
    table.ReadOnly("Yaxis", &TouchAxis::Yaxis);
    table.Method("PressDirection", &TouchAxis::PressDirection);
}

void TouchAxis::PressDirection(int direction) {
    static constexpr Vector2 Directions[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // Direction 2 gives (0, -1). A number outside 0 to 3 changes neither axis, though the clearing
    // still starts anew.
    if (direction >= 0 && direction < std::ssize(Directions)) {
        Xaxis = Directions[direction].x;
        Yaxis = Directions[direction].y;
    }
    StopRoutines();
    StartRoutine(ClearAxis());
}

Routine TouchAxis::ClearAxis() {
    co_await EndOfFrame();
    Xaxis = Yaxis = 0;
}

} // namespace game
