#pragma once

#include "game/core/options/Settings.h"

namespace game {

/// Notes in an options record of its own whether an overlay object is shown. The options in force are not touched.
class TouchControllerJoystick : public Component {
public:
    Settings::GameSettings settings;
    Ref<SceneObject> TouchUI;

    void PhysicsTick() override { settings.TouchControlUI = TouchUI->IsActiveSelf(); }
    static void Register(ClassTable<TouchControllerJoystick>& table);
};

} // namespace game
