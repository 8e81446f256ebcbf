/*
 * Stops the attempt's clock at the start and lets it run again once FreezeTime has passed, after
 * which the component removes itself.
 */
#include "game/objects/progress/TimerFreeze.h"

#include "game/core/flow/GameManager.h"

namespace game {

ENGINE_REGISTER(TimerFreeze);

void TimerFreeze::Register(ClassTable<TimerFreeze>& table) {
    table.Field("FreezeTime", &TimerFreeze::FreezeTime);
    table.ReadOnly("DoneFreezing", &TimerFreeze::DoneFreezing);
    table.ReadOnly("StartTime", &TimerFreeze::StartTime);
}

void TimerFreeze::OnStarted() {
    const auto manager = GameManager::Instance();
    // Leaves before CountTime is touched, so a skipped opening never stops the clock.
    if (manager->PlayedEventLimit) return Finish();
    StartTime = Now();
    manager->CountTime = false;
}

void TimerFreeze::FrameTick() {
    // The comparison is strict, so even a FreezeTime of 0 holds the clock until some time has
    // passed.
    if (DoneFreezing || Since(StartTime) <= FreezeTime) return;
    GameManager::Instance()->CountTime = true;
    Finish();
}

void TimerFreeze::Finish() {
    DoneFreezing = true;
    Destroy(*this);
}

} // namespace game
