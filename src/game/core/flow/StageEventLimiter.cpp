/*
 * Ties an event object to the PlayedEventLimit flag of GameManager: on creation it either destroys
 * the object or schedules the raising of the flag.
 */
#include "game/core/flow/StageEventLimiter.h"

#include "game/core/flow/GameManager.h"

namespace game {

ENGINE_REGISTER(StageEventLimiter);

void StageEventLimiter::Register(ClassTable<StageEventLimiter>& table) {
    table.Field("ActivateLimit", &StageEventLimiter::ActivateLimit);
    table.Method("ActivateContext", &StageEventLimiter::ActivateContext);
}

void StageEventLimiter::OnCreated() {
    if (GameManager::Instance()->PlayedEventLimit) Destroy(Object());
    else Invoke("ActivateContext", ActivateLimit);
}

// The flag stays up across scene reloads until LeaveStage lowers it.
void StageEventLimiter::ActivateContext() { GameManager::Instance()->PlayedEventLimit = true; }

} // namespace game
