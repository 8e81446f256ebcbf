/*
 * Drives the cosmetic side of a character and reads back what reached the animator, the render
 * properties, the figure's nodes and the voice source. A test either plays a stage with the lead
 * or spawns a bare figure from JSON, changes a state, an option or a trigger, and lets frames run
 * before it looks, since the effects are seen after updates and not at the call.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/BoneChain.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/core/options/Settings.h"
#include "game/player/cosmetics/ExtraFresnelFX.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

using CosmeticsTest = PlayTest;

TEST_F(CosmeticsTest, TheFaceFollowsTheStateExceptInCutscenes) {
    Play();
    // The graph has to be on disk before Load asks for it by name. It declares the one integer
    // that the test reads back.
    ExtraData.Write("resources/Face.animator.json", R"({"parameters": {"Face Index": 0}, "states": {"Any": {}},
        "layers": [{"name": "Face", "states": {"Idle_Face2": {}}}]})");
    Player().Animator->SetGraph(Load<AnimatorGraph>("Face"));
    Player().SetEnabled(false); // or its running state would take the name back
    // The order matters: Cutscene comes right after Result, so its 4 is the face left over from
    // there and not one of its own.
    for (const auto& [state, face] :
         {std::pair{"Ground", 2}, {"Jump", 1}, {"Talk", 3}, {"Result", 4}, {"Cutscene", 4}}) {
        Player().SetState(state);
        RunFrames(2);
        EXPECT_EQ(Player().Animator->GetInteger("Face Index"), face) << state;
    }
}

TEST_F(CosmeticsTest, OptionsLeaveOffUpgradesAndSwingingBones) {
    for (const bool wanted : {true, false}) {
        // The two options run in opposite directions: 0 lets the upgrade models in, while 1 lets
        // the bones swing. Both are set before the spawn.
        Settings::Options().UpgradeModels = wanted ? 0 : 1;
        Settings::Options().JiggleBones = wanted ? 1 : 0;
        const auto figure = Spawn(R"({"children": [{"name": "Wrist"}], "components": [
            {"type": "BoneChain", "Root": "Wrist"}, {"type": "JiggleBonesController"},
            {"type": "UpgradeModels", "ItemTable": [{"Model": "Models/Ring", "Node": "Wrist"}]}]})");
        RunFrames(2);
        EXPECT_EQ(figure->FindChild("Wrist")->ChildCount(), wanted ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(figure->GetComponent<BoneChain>()), wanted);
    }
}

TEST_F(CosmeticsTest, ATimedGlowEasesFromItsFirstStrengthToItsSecond) {
    const auto figure = Spawn(R"({"components": [{"type": "MeshRenderer"},
        {"type": "ExtraFresnelFX", "Renderers": ["."], "Timer": 2, "ThresholdInts": [0.8, 0.1]}]})");
    const PropertyBlock& shown = figure->GetComponent<Renderer>()->Properties();
    // At 1.9 s the two-second timer is still running, so the first strength must hold; at 2.9 s
    // the easing has to be over.
    RunSeconds(1.9f);
    EXPECT_NEAR(shown.GetFloat("_ExtFresThre"), 0.8f, 0.01f);
    RunSeconds(1);
    EXPECT_NEAR(shown.GetFloat("_ExtFresThre"), 0.1f, 0.01f);
}

TEST_F(CosmeticsTest, AStandingLeadYawnsAloudOnlyInTheStretchOfHisIdleGestures) {
    Play();
    // Sets the id before the trigger, so that the gesture finds it. A silent gesture uses up the
    // full two seconds of waiting.
    const auto gesture = [&](int id) {
        Player().Animator->SetInteger("Idle Anim ID", id);
        Player().Animator->SetTrigger("On Idle Wait");
        return RunUntil([&] { return Player().VoicesAudio->IsPlaying(); }, 2);
    };
    ASSERT_FALSE(Player().VoicesAudio->IsPlaying());
    EXPECT_FALSE(gesture(0)) << "looking about is silent";
    RunSeconds(2);
    EXPECT_TRUE(gesture(1));
}

TEST_F(CosmeticsTest, EachCompanionAndRivalArrivesInAGlowThatFadesWithinASecond) {
    for (const char* character : {"brakkus", "pemmo", "nyra", "torva", "veska", "ironel", "metal_varko"}) {
        SCOPED_TRACE(character);
        Play("[]", {.Character = character});
        const auto glow = FindComponent<ExtraFresnelFX>();
        ASSERT_TRUE(glow);
        ASSERT_FALSE(glow->Renderers.empty());
        const PropertyBlock& body = glow->Renderers[0]->Properties();
        float brightest = 0;
        // The peak is gathered inside the condition because the glow fades while it is polled. A
        // glow that never lit would meet the condition at once, and the check of the peak catches
        // that.
        EXPECT_TRUE(RunUntil([&] {
            brightest = Max(brightest, body.GetFloat("_ExtFresThre"));
            return body.GetFloat("_ExtFresThre") < 0.02f;
        }, 1.5f));
        EXPECT_GT(brightest, 0.8f);
    }
}

} // namespace
} // namespace game
