#pragma once

#include "game/core/StateMachine.h"
#include "game/ui/UIBase.h"

namespace game {

/// A part of the front end that runs as timed states, one step a frame, on the `StateMachine` of its object.
class StagedScreen : public UIBase {
public:
    void FrameTick() override;
    static void Register(ClassTable<StagedScreen>& table) { table.Base<UIBase>(); }

protected:
    /// The clock that the states are timed by.
    virtual float Clock() const { return Now(); }

    /// Takes the first state, whose start method does not run.
    void Begin(StateMachine::PlayerState state);
    void ChangeState(StateMachine::PlayerState state);

    /// Seconds.
    float TimeInState() const { return Clock() - StartTime; }

    /// True in the one step in which the state's time passes `seconds`.
    bool JustPassed(float seconds) const { return TimeInState() > seconds && LastStepTime - StartTime <= seconds; }

private:
    Ref<StateMachine> Machine;
    float StartTime = 0;
    float LastStepTime = 0;
};

} // namespace game
