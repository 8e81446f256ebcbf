/*
 * Activates the listed objects on the first StartGroup and sends each the optional message;
 * HasStarted turns later calls away.
 */
#include "game/objects/events/GroupHelper.h"

namespace game {

ENGINE_REGISTER(GroupHelper);

void GroupHelper::Register(ClassTable<GroupHelper>& table) {
    table.Field("Objects", &GroupHelper::Objects);
    table.Field("OptionalSendMessage", &GroupHelper::OptionalSendMessage);
    table.Field("HasStarted", &GroupHelper::HasStarted);
    table.Method("StartGroup", &GroupHelper::StartGroup);
}

void GroupHelper::StartGroup() {
    if (std::exchange(HasStarted, true)) return;
    for (const Ref<SceneObject>& member : Objects) {
        if (member) member->SetActive(true);
        // Comes after the activation, so that the receiver is switched on first. SendOptional
        // skips a destroyed member itself.
        SendOptional(member, OptionalSendMessage);
    }
}

} // namespace game
