/*
 * Each effect is spawned alone with the few parts it needs, run for a set time, and judged by the
 * values it leaves on materials, lights, colliders or particles. Nothing is drawn. Many checks lie
 * at the edges of a setting: a speed or duration of zero, an empty list, the moments just before
 * and after a deadline. The grading test at the end needs no world, because it calls static
 * functions.
 */
#include "engine/animation/BoneChain.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/effects/character/AuraManager.h"
#include "game/effects/character/BoneChainWind.h"
#include "game/effects/character/ExplosionEffect.h"
#include "game/effects/lighting/AnimatedPointLight.h"
#include "game/effects/lighting/LightningFlash.h"
#include "game/effects/surface/UVAnimationUtils.h"
#include "game/effects/water/WaterCaustics.h"
#include "game/core/options/Settings.h"
#include "game/effects/camera/CameraEffects.h"
#include "game/effects/camera/PostProcessingAndroid.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using SmallEffectsTest = WorldTest;

// Each call makes a texture of its own, so frames can be told apart by address, whatever their
// colour.
std::shared_ptr<engine::Texture> Frame(Color color) { return std::make_shared<engine::Texture>(Image({1, 1}, color)); }

TEST_F(SmallEffectsTest, AFlipBookWithoutLoopHoldsItsLastFrameAndStartsAgainFromTheFirst) {
    const auto material = std::make_shared<Material>();
    const std::array frames{Frame(Color::Black), Frame(Color::White), Frame(Color{1, 0, 0})};
    // At a speed of 1 each frame lasts a second, so the three are through after 3 seconds, and the
    // last is then held until the reset at 5.
    const auto book = Spawn(R"({"components": [{"type": "UVAnimationUtils", "UseTextureAnimation": true,
        "Speed": 1, "Loop": false, "ResetTime": 5}]})")
                          ->GetComponent<UVAnimationUtils>();
    book->Materials = {material};
    for (const auto& frame : frames) book->Textures.push_back(frame);
    // Gives the index of the frame now on the material, or -1 if the material shows none of them.
    const auto shown = [&] {
        const Asset<engine::Texture> texture = material->GetTexture("_MainTex");
        for (int index = 0; index < 3; ++index) {
            if (texture.Get() == frames[static_cast<std::size_t>(index)].get()) return index;
        }
        return -1;
    };
    RunFrames(1);
    EXPECT_EQ(shown(), 0);
    RunSeconds(1.1f);
    EXPECT_EQ(shown(), 1);
    RunSeconds(1);
    EXPECT_EQ(shown(), 2);
    RunSeconds(2);
    EXPECT_EQ(shown(), 2) << "held";
    // About 5.1 seconds have now passed, just beyond the ResetTime of 5.
    RunSeconds(1);
    EXPECT_EQ(book->ArrayPosition, 0);
    EXPECT_EQ(shown(), 0) << "the restart shows the first frame";
}

TEST_F(SmallEffectsTest, StepsWithNothingToStepThroughAreLeftOut) {
    // Caustics without frames or rate, lightning without lists, a flicker of segments of no length.
    const auto caustics = Spawn(R"({"components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad"}},
        {"type": "WaterCaustics", "FPS": 0}]})");
    // This one has a frame but a rate of 0, and the next has neither frames nor a rate of its own.
    // Neither may divide by zero or index an empty list.
    caustics->GetComponent<WaterCaustics>()->Frames.push_back(Frame(Color::White));
    Spawn(R"({"components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad"}}, {"type": "WaterCaustics"}]})");
    // The light is connected by hand below, so the flash has a target it could change; its
    // intensity must still be 0.7 at the end.
    const auto sun = Spawn(R"({"components": [{"type": "Light", "Type": "Directional", "Intensity": 0.7}]})");
    Spawn(R"({"components": [{"type": "LightningFlash", "LoopTime": 0.1, "DirectionalLight": null}]})")
        ->GetComponent<LightningFlash>()
        ->DirectionalLight = sun->GetComponent<Light>();
    // Equal times of 0 make a segment without length, and the progress through it would be 0 / 0.
    // The check for NaN on the range looks for just that.
    const auto lamp = Spawn(R"({"components": [{"type": "Light", "Range": 5}, {"type": "AnimatedPointLight",
        "_Intensity": {"Min": 2, "Max": 2, "TimeMin": 0, "TimeMax": 0}, "_Range": {"Min": 3, "Max": 3}}]})");
    RunSeconds(2);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_FLOAT_EQ(lamp->GetComponent<Light>()->Intensity, 2);
    EXPECT_FALSE(std::isnan(lamp->GetComponent<Light>()->Range));
    EXPECT_FLOAT_EQ(sun->GetComponent<Light>()->Intensity, 0.7f);
    EXPECT_FALSE(caustics->GetComponent<MeshRenderer>()->Properties().GetTexture("_MainTex"));
}

TEST_F(SmallEffectsTest, APulseRunsBetweenItsBoundsAndStaysAtTheTopWithoutSpeed) {
    const auto lamp = Spawn(R"({"components": [{"type": "Light"}, {"type": "AnimatedPointLight", "EffectType": 1,
        "PingPongMin": 1, "PingPongMax": 3, "PingPongSpeed": 0, "RangeMin": 2, "RangeMax": 8, "RangeSpeed": 2}]})");
    // Both start outside the expected range, so the first frame replaces them.
    float lowest = 100, highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames(1);
        lowest = Min(lowest, lamp->GetComponent<Light>()->Range);
        highest = Max(highest, lamp->GetComponent<Light>()->Range);
        // With a speed of 0 the intensity rests at PingPongMax, while the range keeps swinging on
        // its own speed.
        EXPECT_FLOAT_EQ(lamp->GetComponent<Light>()->Intensity, 3);
    }
    EXPECT_LT(lowest, 2.5f);
    EXPECT_GT(highest, 7.5f);
}

TEST_F(SmallEffectsTest, AnOffsetCurveMovesTheTextureThatItNames) {
    const auto material = std::make_shared<Material>();
    // The first two numbers are the tiling and the last two the offset. The animation may change
    // only the offset.
    material->SetVector("_Uv", {2, 3, 0, 0});
    const auto animated = [&](std::string_view texture) {
        const auto utils = Spawn(Format(R"({{"components": [{{"type": "UVAnimationUtils", "UseOffsetAnimation": true,
            "OffsetInputName": "{}", "XOffsetCurve": 0.25, "YOffsetCurve": -0.5}}]}})", texture))->GetComponent<UVAnimationUtils>();
        utils->Materials = {material};
        return utils;
    };
    animated("_DetailTex");
    RunFrames(2);
    // The vector is named after its texture, with _Uv added, except that the main texture uses
    // plain _Uv. The detail texture had none yet and starts from a tiling of 1, 1.
    EXPECT_EQ(material->GetVector("_DetailTex_Uv"), (Vector4{1, 1, 0.25f, -0.5f}));
    EXPECT_EQ(material->GetVector("_Uv"), (Vector4{2, 3, 0, 0})) << "the main texture stays";
    // The first animation goes on running on the same material, but it writes to the other vector.
    animated("_MainTex");
    RunFrames(2);
    EXPECT_EQ(material->GetVector("_Uv"), (Vector4{2, 3, 0.25f, -0.5f})) << "its tiling kept";
}

TEST_F(SmallEffectsTest, AnExplosionHurtsOnlyInItsShortWindowAndIsGoneAfterTwoSeconds) {
    // Frames of about 8 ms are short enough to tell the checks at 50 and 150 ms apart reliably.
    FramesPerSecond = 120;
    const auto blast = Spawn(R"({"components": [{"type": "SphereCollider", "IsTrigger": true, "Enabled": false},
        {"type": "ExplosionEffect", "TriggerCollider": "."}]})");
    const Ref<Collider> trigger = blast->GetComponent<Collider>();
    RunSeconds(0.05f);
    EXPECT_TRUE(trigger->IsEnabled()) << "50 ms after";
    RunSeconds(0.1f);
    EXPECT_FALSE(trigger->IsEnabled()) << "150 ms after";
    // The times add up: 0.05 + 0.1 + 1.75 makes 1.9 seconds, and the next step leads to 2.1, past
    // the end at 2.
    RunSeconds(1.75f);
    EXPECT_TRUE(blast) << "1.9 s after";
    RunSeconds(0.2f);
    // The reference turns false once its object is destroyed, so it can be tested without being
    // followed.
    EXPECT_FALSE(blast) << "2.1 s after";
}

TEST_F(SmallEffectsTest, ThePictureSettingsKeeperLastsTheRunOnceAndHearsOfEveryScene) {
    ExtraData.Write("scenes/first.json", R"({"objects": [{"components": [{"type": "PostProcessingAndroid"}]}]})");
    ExtraData.Write("scenes/other.json", R"({"objects": []})");
    Scenes().LoadNow("first");
    RunFrames(1);
    Scenes().LoadNow("other");
    RunFrames(1);
    ASSERT_TRUE(The<PostProcessingAndroid>()) << "it survives the load";
    Scenes().LoadNow("first");
    RunFrames(2);
    EXPECT_EQ(FindComponents<PostProcessingAndroid>().Count(), 1) << "the scene that brought it came again";
    // The count covers the loads of other and of first the second time, not the load that brought
    // the keeper. A count of 2 also shows that the older of the two was kept.
    EXPECT_EQ(The<PostProcessingAndroid>()->ScenesSeen, 2);
}

TEST_F(SmallEffectsTest, AnAuraStreamsBehindItsMovingBodyAlongTheEmittersOwnAxes) {
    // The emitter is turned a quarter about y, so the body's +z is its -x.
    const auto body = Spawn(R"({"components": [{"type": "SphereCollider"}, {"type": "RigidBody", "UseGravity": false}],
        "children": [{"name": "Aura", "rotation": [0, 90, 0], "components": [{"type": "AuraManager", "AuraFX": ["."]},
          {"type": "ParticleSystem"}]}]})");
    body->GetComponent<RigidBody>()->SetVelocity({0, 0, 6});
    RunSeconds(1);
    const Ref<ParticleSystem> aura = FindObject("Aura")->GetComponent<ParticleSystem>();
    // The aura streams against the motion, along the body's -z. For the turned emitter that is +x,
    // hence (6, 0, 0) for a speed of 6.
    EXPECT_THAT(aura->Drift, IsNear({6, 0, 0}, 0.05f)) << "toward the body's -z";
    body->GetComponent<RigidBody>()->SetVelocity({});
    RunSeconds(1);
    EXPECT_THAT(aura->Drift, IsNear({0, 0, 0}, 0.05f));
}

TEST_F(SmallEffectsTest, WindGustsWithinItsStrengthOnAChainAndStaysAwayWithoutJiggleBones) {
    const auto scarf = Spawn(R"({"components": [{"type": "BoneChain"}, {"type": "BoneChainWind", "Strength": [-1, 3]}]})");
    const Ref<BoneChain> chain = scarf->GetComponent<BoneChain>();
    // These start beyond what the strength allows, so the first frame sets both.
    float lowest = 10, highest = -10;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        lowest = Min(lowest, chain->Force.y);
        highest = Max(highest, chain->Force.y);
    }
    EXPECT_GE(lowest, -1);
    EXPECT_LE(highest, 3);
    // The bounds alone would also pass for a constant force, so the wind has to cover more than 1
    // of the 4 units between them.
    EXPECT_GT(highest - lowest, 1) << "it gusts";

    // The option must be off before the next object is spawned, whose wind component then removes
    // itself.
    Settings::Options().JiggleBones = 0;
    const auto still = Spawn(R"({"components": [{"type": "BoneChain"}, {"type": "BoneChainWind"}]})");
    RunFrames(2);
    EXPECT_FALSE(still->GetComponent<BoneChainWind>());
}

TEST(CameraEffectsTest, AStageIsGradedByItsCodeAndSection) {
    // The section is what stands between the first two underscores. A name without an underscore,
    // or with nothing after it, has an empty one.
    EXPECT_EQ(CameraEffects::SectionOf("hqz_a_vk"), "a");
    EXPECT_EQ(CameraEffects::SectionOf("TitleScreen"), "") << "a name without a section";
    EXPECT_EQ(CameraEffects::SectionOf("ypd_"), "");
    EXPECT_EQ(CameraEffects::GradingOf("ypd_a_vk"), (std::pair{1.25f, -5.0f}));
    EXPECT_EQ(CameraEffects::GradingOf("ypd_b_vk"), (std::pair{1.5f, -10.0f}));
    // Without a section, ypd is graded like its section b; section a is the exception.
    EXPECT_EQ(CameraEffects::GradingOf("ypd"), (std::pair{1.5f, -10.0f}));
    EXPECT_EQ(CameraEffects::GradingOf("kzm_a_vk"), (std::pair{0.5f, 0.0f}));
}

} // namespace
} // namespace game
