/*
 * Sends messages to a child object and checks what its relay component passes on to the dummy
 * above it, which records what arrives. A last test reads the material values of the grab outline.
 */
#include "engine/render/MeshRenderer.h"
#include "game/objects/PsiObject.h"
#include "tests/support/Dummy.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

class ObjectBaseTest : public WorldTest {
public:
    /// A dummy whose child "Limb" has this component.
    Ref<Dummy> SpawnWithLimb(std::string_view relay) {
        // Doubled braces come out of Format as single ones; relay is the component's whole JSON
        // object.
        const auto owner = Spawn(Format(
            R"({{"components": [{{"type": "Dummy"}}], "children": [{{"name": "Limb", "components": [{}]}}]}})", relay));
        Limb = owner->FindChild("Limb");
        return owner->GetComponent<Dummy>();
    }

    Ref<SceneObject> Limb;
    const HitInfo Blow{nullptr, Vector3::Up, 3};
};

TEST_F(ObjectBaseTest, AnExplosionArrivesAsAHitAndOnlyWhenAskedFor) {
    const auto owner =
        SpawnWithLimb(R"({"type": "ReturnCollisionMessage", "RedirectTo": "..", "ReturnOnExplosion": true})");
    // With ReturnOnExplosion set, a plain hit must be dropped. The same Blow sent as an explosion
    // then arrives with its damage of 3.
    Limb->Send("OnHit", Blow);
    EXPECT_TRUE(owner->Hits.empty());
    Limb->Send("OnExplosion", Blow);
    ASSERT_EQ(owner->Hits.Count(), 1);
    EXPECT_EQ(owner->Hits[0].damage, 3);
}

TEST_F(ObjectBaseTest, AWeakPointAsksForAStunInPlaceOfTheHit) {
    const auto owner = SpawnWithLimb(R"({"type": "ReturnTriggerMessage", "ReturnTo": "..", "Stun": true})");
    Limb->Send("SetChainProperties", 2);
    Limb->Send("OnFlash");
    Limb->Send("OnHit", Blow);
    EXPECT_EQ(owner->ChainContext, 2);
    EXPECT_TRUE(owner->Hits.empty());
    // The dummy does not handle the stun request, so it surfaces as an error that names it.
    // ElementsAre demands exactly one, so the other messages must raise none.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("StunEnemy")));
}

TEST_F(ObjectBaseTest, TheGrabOutlineShowsAtOnceAndTheRimEasesIn) {
    const auto renderer = CreateObject("Crate")->AddComponent<MeshRenderer>();
    RunFrames(1);
    PsiObject::OnPsiFX(*renderer, true);
    EXPECT_EQ(renderer->Properties().GetFloat("_OutlineInt"), 1);
    // No frame has run since the call, so the rim has come only 0.005 / 6, about 0.0008, while the
    // outline is already at 1.
    EXPECT_NEAR(renderer->Properties().GetFloat("_ExtFresThre"), 0.005f / 6, 1e-5f);
}

} // namespace
} // namespace game
