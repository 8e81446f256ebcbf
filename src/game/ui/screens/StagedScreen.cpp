#include "game/ui/screens/StagedScreen.h"

namespace game {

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
    LastStepTime = Clock();
}

ENGINE_REGISTER(StagedScreen);

} // namespace game
