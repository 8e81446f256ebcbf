/*
 * A state machine sits on one object and can run states that belong to another. Both objects carry
 * the same component, which notes its calls in a shared diary, so a single list shows the order
 * across the two. Changing state tells both objects, whereas updating runs just the state that was
 * handed over.
 */
#include "game/core/StateMachine.h"

#include "tests/support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Diary {
    std::vector<std::string> Lines;
};

// Idle has no start method and busy has no end method, so the machine also meets states that lack
// one side.
class TwoStates : public Component {
public:
    void StateIdle() { Note("idle"); }
    void StateIdleEnd() { Note("idle ends"); }
    void StateBusyStart() { Note("busy starts"); }
    void StateBusy() { Note("busy"); }

    // The machine is handed only the state itself, so it has to find the matching start and end
    // methods by name in this table.
    static void Register(ClassTable<TwoStates>& table) {
        table.Method("StateIdleEnd", &TwoStates::StateIdleEnd);
        table.Method("StateBusyStart", &TwoStates::StateBusyStart);
    }

private:
    void Note(std::string_view what) { Service<Diary>().Lines.push_back(Format("{} {}", Object().GetName(), what)); }
};
ENGINE_REGISTER(TwoStates);

class StateMachineTest : public WorldTest {
public:
    // Members are initialised in the order written here, and Machine is taken from Owner, so Owner
    // must stay above it.
    Ref<SceneObject> Owner =
        Spawn(R"({"name": "owner", "components": [{"type": "StateMachine"}, {"type": "TwoStates"}]})");
    Ref<SceneObject> Caller = Spawn(R"({"name": "caller", "components": [{"type": "TwoStates"}]})");
    Ref<StateMachine> Machine = Owner->GetComponent<StateMachine>();
};

TEST_F(StateMachineTest, TellsOwnerThenCallerOfEachSideOfAChange) {
    Machine->Initialize(STATE(*Owner->GetComponent<TwoStates>(), StateIdle));
    Machine->UpdateStateMachine();
    Machine->ChangeState(Caller, STATE(*Caller->GetComponent<TwoStates>(), StateBusy));
    Machine->UpdateStateMachine();

    // The caller hears that idle ends although it never ran idle. Both endings come before both
    // starts.
    EXPECT_THAT(Service<Diary>().Lines, ElementsAre("owner idle", "owner idle ends", "caller idle ends",
                                                    "owner busy starts", "caller busy starts", "caller busy"));
}

TEST_F(StateMachineTest, LogsAMissingStateAndOneWhoseHolderIsGone) {
    Machine->UpdateStateMachine();
    Machine->Initialize(STATE(*Caller->GetComponent<TwoStates>(), StateBusy));
    DestroyImmediately(Caller);
    // The machine still holds a state, but its object is gone. It complains just as it did before
    // Initialize, instead of calling into a dead component.
    Machine->UpdateStateMachine();

    const auto complaint = StartsWith("State Machine not initialized");
    EXPECT_THAT(TakeErrors(), ElementsAre(complaint, complaint));
}

} // namespace
} // namespace game
