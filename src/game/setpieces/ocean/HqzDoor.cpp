/*
 * Poses a gate through animator triggers: one chosen from `Mode` at the start, and a closing one
 * that GateClose fires only while `Signal` is set.
 */
#include "game/setpieces/ocean/HqzDoor.h"

#include "engine/animation/Animator.h"

namespace game {

ENGINE_REGISTER(HqzDoor);

void HqzDoor::Register(ClassTable<HqzDoor>& table) {
    table.Field("Signal", &HqzDoor::Signal);
    table.Field("Mode", &HqzDoor::Mode);
    table.Field("Animator", &HqzDoor::Animator);
    table.Method("GateClose", &HqzDoor::GateClose);
}

void HqzDoor::OnStarted() { Animator->SetTrigger(Mode == Content::Open ? "On Start Open" : "On Start Closed"); }

void HqzDoor::GateClose() {
    if (Signal) Animator->SetTrigger("On Close");
}

} // namespace game
