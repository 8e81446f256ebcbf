/*
 * Registers the component's options record and overlay reference under the names `settings` and
 * `TouchUI`.
 */
#include "game/core/touch/TouchControllerJoystick.h"

namespace game {

ENGINE_REGISTER(TouchControllerJoystick);

void TouchControllerJoystick::Register(ClassTable<TouchControllerJoystick>& table) {
    table.Field("settings", &TouchControllerJoystick::settings);
    table.Field("TouchUI", &TouchControllerJoystick::TouchUI);
}

} // namespace game
