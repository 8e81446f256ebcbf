/*
 * Starts one routine for each entry when the component starts, so the entries wait side by side
 * and not in turn. Run waits, acts on the object and may move it to a new parent, while SwitchBack
 * later undoes a switch.
 */
#include "game/objects/triggers/TimedObjActivation.h"

#include "game/objects/ObjectList.h"

namespace game {

ENGINE_REGISTER(TimedObjActivation);

void TimedObjActivation::Register(ClassTable<TimedObjActivation>& table) {
    table.Field("Objects", &TimedObjActivation::Objects);
}

void TimedObjActivation::OnStarted() {
    for (const ObjectParams& entry : Objects) StartRoutine(Run(entry));
}

void TimedObjActivation::FrameTick() {
    // Erasing here cannot disturb a waiting routine, because Run and SwitchBack take their entry
    // by value.
    std::erase_if(Objects, [](const ObjectParams& entry) { return !entry.Object; });
}

// An inactive object hears nothing, so a message comes after switching on and before switching off.
Routine TimedObjActivation::Run(ObjectParams entry) {
    co_await Seconds(entry.Timer);
    // The object may have been destroyed during the wait.
    if (!entry.Object) co_return;

    switch (entry.Mode) {
    case ObjectParams::Type::Enable:
        entry.Object->SetActive(true);
        SendOptional(entry.Object, entry.OptionalMessage);
        break;
    case ObjectParams::Type::Disable:
        SendOptional(entry.Object, entry.OptionalMessage);
        entry.Object->SetActive(false);
        break;
    case ObjectParams::Type::Switch:
        FlipActive(*entry.Object);
        // A routine of its own, so the move below does not wait for `SwitchTimer`. With a `Timer`
        // of 2 and a `SwitchTimer` of 3, the object flips at 2 seconds and back at about 5.
        StartRoutine(SwitchBack(entry));
        break;
    }

    if (!entry.NewParent) co_return;
    entry.Object->SetParent(entry.NewParent);
    SendOptional(entry.NewParent, entry.OptionalParentMessage);
}

Routine TimedObjActivation::SwitchBack(ObjectParams entry) {
    co_await Seconds(entry.SwitchTimer);
    SendOptional(entry.Object, entry.OptionalSwitchMessage);
    if (entry.Object) FlipActive(*entry.Object);
}

} // namespace game
