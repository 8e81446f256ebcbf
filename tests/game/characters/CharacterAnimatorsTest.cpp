/*
 * Plays the characters' animators and compares the states that they reach, the parts that are
 * drawn and the distances between parts with what is expected. Some tests spawn a model alone and
 * set triggers on its animator directly; one starts the game and drives the player with a button.
 * States may share a trigger, so what it leads to depends on the state before, and the order of
 * requests matters.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/PlayTest.h"

#include <set>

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
                // The trigger is left alone once the state is reached, since it may lead on: On
                // Brake enters Brake, and set again from there it enters Brake Stop.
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

TEST_F(CharacterAnimatorsTest, TheCompanionsReachEveryStateThatTheirMovesAskFor) {
    ExpectReaches("Pemmo", {{"Fly", "On Fly"},
                            {"Fly Tired", "On Fly"},
                            {"Tail Swipe", "On Swipe"},
                            {"Air Tail Swipe", "On Air Swipe"},
                            {"Bomb Throw", "On Bomb Throw"},
                            {"Snipe Charge", "On Snipe Charge"},
                            {"Snipe Throw", "On Snipe Throw"}});
    ExpectReaches("Torva", {{"Tornado", "On Tornado"},
                            {"Falling", "On Fall"},
                            {"Fire Claw", "On Fire Claw"},
                            {"After Homing", "On After Homing"},
                            {"Spinning Claw", "On Spinning Claw"},
                            {"Crow Attack", "On Crow Attack"}});
}

TEST_F(CharacterAnimatorsTest, EveryJumpStretchesCurlsAndUncurlsBeforeItLands) {
    Play();
    for (int jump = 0; jump < 2; ++jump) {
        Hold("Button A");
        // The button stays held throughout, and each state has 2 seconds to appear after the one
        // before. The second round shows that a finished jump leaves nothing behind that spoils
        // the next.
        for (const Name state : {"Jump Up", "Jump Spin", "Jump Fall", "Movement (Blend Tree)"}) {
            ASSERT_TRUE(RunUntil([&] { return Player().Animator->IsInState(state); }, 2)) << state.Text();
        }
        Release("Button A");
        RunFrames(5);
    }
}

/// The names of the parts of a model that are drawn.
std::set<std::string> DrawnParts(const SceneObject& model) {
    // A set, so parts that share a name count once, and a comparison sees names rather than
    // numbers of parts.
    std::set<std::string> names;
    for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>()) names.insert(renderer->Object().GetName().Text());
    return names;
}

TEST_F(CharacterAnimatorsTest, EveryFormOfTheLeadIsOneCreatureWithLongEarsSweptBack) {
    const auto lead = Spawn(R"({"template": "Characters/Varko/Model"})");
    for (const std::string_view form : {"VarkoFast", "Princess"}) {
        const auto other = Spawn(Format(R"({{"template": "Characters/{}/Model"}})", form));
        std::set<std::string> parts = DrawnParts(*other);
        if (const auto rider = other->FindDescendant("Ilvane")) {
            // The rider hangs below the carrier's model, so her parts were gathered too. They go
            // by name, so a part of hers that shared a name with one of the carrier's would take
            // that one out as well.
            for (const auto& own : DrawnParts(*rider)) parts.erase(own);
        }
        EXPECT_EQ(parts, DrawnParts(*lead)) << form << " wears or lacks something";
    }
    for (const std::string_view side : {"L", "R"}) {
        const SceneObject& root = *lead->FindDescendant(Name(Format("Ear{}", side)));
        const Vector3 ear = root.FindChild(Format("EarTip{}/End", side))->Position() - root.Position();
        // The angle between the ear, from root to tip, and straight up: an ear that rises 1 for 3
        // backwards leans 72 degrees and passes, one that rises 1 for 1 leans 45 and fails.
        const float fromUpright = std::acos(Dot(Normalized(ear), Vector3::Up)) * RadiansToDegrees;
        EXPECT_GT(fromUpright, 65) << "the ear stands up";
        EXPECT_LT(ear.z, 0) << "the ear points forward";
    }
}

TEST_F(CharacterAnimatorsTest, AtTheResultsThePrincesssCloakKeepsClearOfHerCarrier) {
    const auto pair = Spawn(
        R"({"template": "Characters/Princess/Model", "components": [{"type": "Animator", "FireEvents": false}]})");
    Animator& carrier = *pair->GetComponent<Animator>();
    Animator& princess = *pair->FindDescendant("Ilvane")->GetComponent<Animator>();
    const SceneObject& chest = *pair->FindDescendant("Chest");
    constexpr float BodyRadius = 0.25f; ///< the torso's widest, about the chest
    carrier.SetTrigger("On Results");
    // Starts beyond any distance to be met here, so that the first measurement replaces it.
    float nearest = 1e9f;
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        // Play is called only when the states differ, so she follows the carrier's changes without
        // being set anew in each frame.
        if (!princess.IsInState(carrier.CurrentState())) princess.Play(carrier.CurrentState());
        // Skips only the measuring; the two animators are kept in step from the first frame.
        if (frame < 20) continue; // while she settles into the pose
        for (const std::string_view wing : {"WingL", "WingR"}) {
            const Vector3 end = pair->FindDescendant(Name(wing))->FindChild("End")->Position();
            nearest = Min(nearest, Length(end - chest.Position()));
        }
    }
    // Without this check the distance could pass merely because the pose was never reached.
    EXPECT_EQ(carrier.CurrentState(), Name("GoalPose Loop"));
    EXPECT_GT(nearest, BodyRadius + 0.05f);
}

} // namespace
} // namespace game
