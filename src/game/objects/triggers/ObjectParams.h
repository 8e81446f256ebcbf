#pragma once

#include "game/Engine.h"

namespace game {

/// One action of a timed activator. An empty message is not sent.
struct ObjectParams {
    ENGINE_NESTED_ENUM(Type, Enable, Disable, Switch)

    Ref<SceneObject> Object;
    Name OptionalMessage; ///< sent to `Object` with the action
    Type Mode = Type::Enable;
    float Timer = 0;            ///< seconds from the activator's start to the action
    float SwitchTimer = 0;      ///< seconds until a switch is toggled back
    Name OptionalSwitchMessage; ///< sent to `Object` when a switch is toggled back
    Ref<SceneObject> NewParent; ///< when set, `Object` moves under it
    Name OptionalParentMessage; ///< sent to `NewParent` after the move

    static void Register(ClassTable<ObjectParams>& table) {
        table.Field("Object", &ObjectParams::Object);
        table.Field("OptionalMessage", &ObjectParams::OptionalMessage);
        table.Field("Mode", &ObjectParams::Mode);
        table.Field("Timer", &ObjectParams::Timer);
        table.Field("SwitchTimer", &ObjectParams::SwitchTimer);
        table.Field("OptionalSwitchMessage", &ObjectParams::OptionalSwitchMessage);
        table.Field("NewParent", &ObjectParams::NewParent);
        table.Field("OptionalParentMessage", &ObjectParams::OptionalParentMessage);
    }
};

} // namespace game
