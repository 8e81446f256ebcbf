/*
 * Runs the current state's step and switches states by sending messages built from method names.
 * The new state is stored between the two messages, so an End handler still finds the old state in
 * `Current()` and a Start handler the new one.
 */
#include "game/core/StateMachine.h"

namespace game {

ENGINE_REGISTER(StateMachine);

void StateMachine::Register(ClassTable<StateMachine>& table) {
    table.ReadOnly("playerState", [](const StateMachine& machine) { return machine.playerState.MethodName; });
}

void StateMachine::UpdateStateMachine() {
    // A copy, because the step may call `ChangeState`; the log below must still name the state
    // that ran.
    const PlayerState running = playerState;
    try {
        Component& holder = *running.Holder;
        running.Step(holder);
    } catch (const std::exception& failure) {
        LogError("State Machine not initialized with a state, please initialize State Machine on the Awake or Start "
                 "method with a state.");
        LogInfo("{} of '{}' failed: {}", running.MethodName, Object().Path(), failure.what());
    }
}

void StateMachine::ChangeState(Ref<SceneObject> caller, PlayerState nextState) {
    // Before the first state there is no step and so no End. Going from StateBomb to
    // StateBombSnipe sends "StateBombEnd", then "StateBombSnipeStart".
    if (playerState.Step) Tell(caller, playerState.MethodName + "End");
    playerState = nextState;
    Tell(caller, nextState.MethodName + "Start");
}

void StateMachine::Tell(Ref<SceneObject> caller, Name message) {
    Object().Send(message);
    if (caller) caller->Send(message);
}

} // namespace game
