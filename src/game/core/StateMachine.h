#pragma once

#include "game/Engine.h"

/// The state whose step is the method `Method` of `holder`: `ChangeState(STATE(*this, StateGround))`.
#define STATE(holder, Method)                                                                                          \
    ::game::StateMachine::PlayerState::Of<&std::remove_reference_t<decltype(holder)>::Method>(holder, #Method)

namespace game {

/// Runs one state at a time. A state is a method StateX; on a change the machine sends the messages "StateXEnd"
/// and "StateYStart", so those methods must be registered.
class StateMachine : public Component {
public:
    /// A step method bound to its component. The method's name is the state's identity.
    struct PlayerState {
        Ref<Component> Holder;
        Name MethodName;
        void (*Step)(Component&) = nullptr;

        template <auto Method, class T> static PlayerState Of(T& holder, Name name) {
            return {holder, name, [](Component& bound) { (static_cast<T&>(bound).*Method)(); }};
        }

        /// The same method of the same component.
        bool operator==(const PlayerState& other) const {
            return Holder == other.Holder && MethodName == other.MethodName;
        }
    };

    /// Sets the state without sending anything.
    void Initialize(PlayerState startState) { playerState = startState; }

    /// Runs the current state once. A failure is logged and leaves the state as it is.
    void UpdateStateMachine();

    void ChangeState(PlayerState nextState) { ChangeState(nullptr, nextState); }

    /// Also sends both messages to `caller`, which is how a stage object installs a state of its own.
    void ChangeState(Ref<SceneObject> caller, PlayerState nextState);

    const PlayerState& Current() const { return playerState; }

    static void Register(ClassTable<StateMachine>& table);

private:
    void Tell(Ref<SceneObject> caller, Name message);

    PlayerState playerState;
};

} // namespace game
