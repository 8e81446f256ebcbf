#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

struct Request {
    const char *State, *Trigger;
};

class CharacterAnimatorsTest : public PlayTest {
protected:
    /// Asks for each state in turn as the game does, by repeating its trigger until the animator is in it.
    void ExpectReaches(std::string_view form, std::initializer_list<Request> requests) {
        const auto model = Spawn(Format(
            R"({{"template": "Characters/{}/Model", "components": [{{"type": "Animator", "FireEvents": false}}]}})",
            form));
        Animator& animator = *model->GetComponent<Animator>();
        for (const auto& [state, trigger] : requests) {
            for (int frame = 0; frame < 3; ++frame) {
                if (!animator.IsInState(state)) animator.SetTrigger(trigger);
                RunFrames(1);
            }
            EXPECT_EQ(animator.CurrentState(), Name(state)) << form;
        }
    }
};

TEST_F(CharacterAnimatorsTest, StatesThatShareATriggerAreEachReached) {
    ExpectReaches("Varko", {{"Brake", "On Brake"},
                            {"Brake Stop", "On Brake"},
                            {"Tornado", "On Tornado"},
                            {"Air Tornado", "On Tornado"},
                            {"Gun Drive End", "On Gun Drive"},
                            {"Air Transform", "On Transform"},
                            {"Death Fall", "On Death Air"},
                            {"Death Drown", "On Death Air"},
                            {"Death Lay", "On Death Ground"}});
}

TEST_F(CharacterAnimatorsTest, EachFormTakesOverTheJumpTriggerWithItsOwnStates) {
    ExpectReaches("VarkoFast", {{"Jump Up", "On Jump"}, {"Wall Slam", "On Wall Slam"}, {"Land", "On Land"}});
    ExpectReaches("SnowBoard", {{"Jump Small", "On Jump"}, {"Jump High", "On Jump High"}, {"Board", "On Board"}});
    ExpectReaches("Princess", {{"Jump Up", "On Jump"}, {"Jump Down", "On Jump"}, {"Homing", "On Homing"}});
}

TEST_F(CharacterAnimatorsTest, EveryJumpStretchesCurlsAndUncurlsBeforeItLands) {
    Play();
    for (int jump = 0; jump < 2; ++jump) {
        Hold("Button A");
        for (const Name state : {"Jump Up", "Jump Spin", "Jump Fall", "Movement (Blend Tree)"}) {
            ASSERT_TRUE(RunUntil([&] { return Player().Animator->IsInState(state); }, 2)) << state.Text();
        }
        Release("Button A");
        RunFrames(5);
    }
}

} // namespace
} // namespace game
