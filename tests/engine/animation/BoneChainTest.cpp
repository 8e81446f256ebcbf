/*
 * Moves a short chain's root, or pushes the chain with a force, and checks how far its tip strays
 * from straight. `TipOffset` measures from the root, so the distance travelled doesn't count.
 */
#include "engine/animation/BoneChain.h"

#include "tests/support/WorldTest.h"

namespace engine {
namespace {

/// Two bones of half a unit that point straight back.
class BoneChainTest : public WorldTest {
public:
    Vector3 TipOffset() const { return Tail->FindDescendant("Tip")->Position() - Tail->Position(); }

    // Moves the root before each frame, so the chain sees steady steps: 10 units a second are 1/6
    // of a unit at 60 frames per second.
    void Travel(Vector3 velocity, float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * static_cast<float>(FramesPerSecond)); ++frame) {
            Tail->SetPosition(Tail->Position() + velocity / static_cast<float>(FramesPerSecond));
            RunFrames(1);
        }
    }

    static constexpr Vector3 Straight{0, 0, -1};
    // Has to be declared before `Chain`, whose initializer uses it.
    Ref<SceneObject> Tail = Spawn(R"({"name": "Tail", "components": [{"type": "BoneChain"}], "children": [
        {"name": "Middle", "position": [0, 0, -0.5], "children": [{"name": "Tip", "position": [0, 0, -0.5]}]}]})");
    Ref<BoneChain> Chain = Tail->GetComponent<BoneChain>();
};

TEST_F(BoneChainTest, TrailsAlikeAtEveryFrameRateAndSettlesAgain) {
    Travel({10, 0, 0}, 2);
    const Vector3 trailing = TipOffset();
    EXPECT_LT(trailing.x, -0.03f);
    for (const int rate : {30, 120}) {
        FramesPerSecond = rate;
        Travel({10, 0, 0}, 2);
        // The chain keeps its state between rates, so they are compared once trailing has settled,
        // within a quarter of the first result.
        EXPECT_THAT(TipOffset(), IsNear(trailing, 0.25f * Abs(trailing.x))) << rate;
    }
    RunSeconds(3);
    EXPECT_THAT(TipOffset(), IsNear(Straight, 0.01f));
}

TEST_F(BoneChainTest, YieldsToAForceUnlessStiffOrDisabled) {
    Chain->Force = {0, -60, 0};
    RunSeconds(2);
    EXPECT_LT(TipOffset().y, -0.1f);
    Chain->SetEnabled(false);
    RunFrames(1);
    // Disabling must restore the unbent pose within one frame, although the force still acts.
    EXPECT_THAT(TipOffset(), IsNear(Straight));
    Chain->SetEnabled(true);
    // The force is still set here, so full stiffness alone has to hold the chain straight.
    Chain->Stiffness = 1;
    RunFrames(2);
    EXPECT_THAT(TipOffset(), IsNear(Straight, 0.001f));
}

TEST_F(BoneChainTest, RecoversFromATeleportAndHoldsStillWhilePaused) {
    RunFrames(1);
    Tail->SetPosition({900, 40, 0});
    RunFrames(2);
    SetTimeScale(0);
    // Taken while the chain may still be swinging after the jump, so a pause that let it move
    // would show.
    const Vector3 paused = TipOffset();
    RunSeconds(1);
    EXPECT_THAT(TipOffset(), IsNear(paused, 0.001f));
    SetTimeScale(1);
    RunSeconds(2);
    EXPECT_THAT(TipOffset(), IsNear(Straight, 0.02f));
}

} // namespace
} // namespace engine
