/*
 * Passes each listed reference to Destroy on a signal; the list itself is kept, so another signal
 * passes the same references again.
 */
#include "game/objects/events/ObjectSignalDestroyer.h"

namespace game {

ENGINE_REGISTER(ObjectSignalDestroyer);

void ObjectSignalDestroyer::Register(ClassTable<ObjectSignalDestroyer>& table) {
    table.Field("Objects", &ObjectSignalDestroyer::Objects);
    table.Method("OnEventSignal", &ObjectSignalDestroyer::OnEventSignal);
}

void ObjectSignalDestroyer::OnEventSignal() {
    for (const Ref<SceneObject>& object : Objects) Destroy(object);
}

} // namespace game
