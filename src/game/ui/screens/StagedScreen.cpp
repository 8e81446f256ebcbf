/*
 * Drives the state machine once a frame and keeps the two times behind `TimeInState` and
 * `JustPassed`.
 */
#include "game/ui/screens/StagedScreen.h"

namespace game {

ENGINE_REGISTER(StagedScreen);

void StagedScreen::Begin(StateMachine::PlayerState state) {
    Machine = GetComponent<StateMachine>();
    Machine->Initialize(state);
    StartTime = LastStepTime = Clock();
}

void StagedScreen::ChangeState(StateMachine::PlayerState state) {
    StartTime = Clock();
    Machine->ChangeState(state);
}

void StagedScreen::FrameTick() {
    Machine->UpdateStateMachine();
    // Must follow the step: taken before it, `JustPassed` would find no time between steps and
    // hardly ever be true.
    LastStepTime = Clock();
}

} // namespace game
