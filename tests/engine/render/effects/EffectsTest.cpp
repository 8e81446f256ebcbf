#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "tests/support/Allocations.h"
#include "tests/support/DrawTest.h"

namespace engine {
namespace {

using ParticleSystemTest = WorldTest;

TEST_F(ParticleSystemTest, TheEmissionSwitchIsApartFromPlayAndStop) {
    const auto system = Spawn(R"({"components": [{"type": "ParticleSystem", "Rate": 30, "MaxParticles": 20}]})")
                            ->GetComponent<ParticleSystem>();
    RandomGenerator untouched = Random();
    RunSeconds(0.5f);
    EXPECT_NEAR(system->ParticleCount(), 15, 1);
    RunSeconds(0.4f);
    EXPECT_EQ(system->ParticleCount(), 20);

    system->Emitting = false;
    RunSeconds(1.1f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());

    system->Emitting = true;
    system->Stop();
    RunSeconds(0.5f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(ParticleSystemTest, AOneShotGoesWhenItsLastLayerHasFinished) {
    const auto effect = Spawn(R"({"components": [{"type": "ParticleSystem", "Loop": false, "Duration": 0.1, "Burst": 5,
        "Lifetime": 0.2, "DestroyWhenDone": true}], "children": [{"components": [{"type": "ParticleSystem",
        "Loop": false, "Duration": 0.1, "Delay": 0.5, "Burst": 1, "Lifetime": 1}]}]})");
    RunSeconds(0.15f);
    EXPECT_EQ(effect->GetComponent<ParticleSystem>()->ParticleCount(), 5);
    RunSeconds(1.3f);
    EXPECT_TRUE(effect);
    RunSeconds(0.15f);
    EXPECT_FALSE(effect);
}

// Room for what lives at once is made as the effect enters the world, so that its first showing allocates nothing.
TEST_F(ParticleSystemTest, AnEffectThatFirstPlaysInPlayAllocatesNothing) {
    const auto effect = Spawn(R"({"components": [{"type": "ParticleSystem", "PlayOnStart": false, "Rate": 60,
        "Lifetime": [1, 2], "Burst": 40}]})");
    const auto system = effect->GetComponent<ParticleSystem>();
    RunFrames(1);
    EXPECT_EQ(CountAllocations([&] {
                  system->Play();
                  RunSeconds(2);
              }),
              0);
    EXPECT_GT(system->ParticleCount(), 100) << "a burst of 40, then 60 a second that live up to 2 seconds";
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheirOwnSpace) {
    for (const auto space : {ParticleSystem::ParticleSpace::World, ParticleSystem::ParticleSpace::Local}) {
        const auto system = Spawn(R"({"rotation": [0, 90, 0], "components": [{"type": "ParticleSystem", "Shape": "Cone",
            "Angle": 0, "StartSpeed": 4, "GravityScale": 1, "Lifetime": 2}]})")->GetComponent<ParticleSystem>();
        system->Space = space;
        system->Emit(1);
        system->SetPosition({0, 0, 7});
        RunSeconds(1);
        const float z = space == ParticleSystem::ParticleSpace::Local ? 7 : 0;
        EXPECT_THAT(system->WorldBounds().Center(), IsNear({4, -Gravity / 2, z}, 0.01f));
    }
}

class EffectsPictureTest : public DrawTest {
public:
    EffectsPictureTest() {
        Spawn(R"({"position": [0, 0, -5], "components": [{"type": "Camera", "Clear": "Color", "Background": "#0000FF"}]})");
    }
    Color Middle(int right = 0) { return Picture().At(ScreenSize.Width / 2 + right, ScreenSize.Height / 2); }
};

TEST_F(EffectsPictureTest, LightAddsAndMatterCovers) {
    const auto system = Spawn(R"({"components": [{"type": "ParticleSystem", "Burst": 1, "StartSize": 2, "Sprite": "Disc",
        "StartColor": "#FF0000"}]})")->GetComponent<ParticleSystem>();
    RunFrames(1);
    EXPECT_THAT(Middle(), IsColor({1, 0, 1}));
    system->Blend = EffectBlend::Blended;
    EXPECT_THAT(Middle(), IsColor({1, 0, 0}));
    system->Sprite = EffectSprite::Ring;
    EXPECT_THAT(Middle(), IsColor({0, 0, 1}));
}

TEST_F(EffectsPictureTest, ATrailLiesBehindItsObjectAndRunsOut) {
    const auto comet = Spawn(R"({"position": [-3, 0, 0], "components": [{"type": "TrailRenderer", "Width": 1, "Time": 0.5,
        "Sprite": "Square", "Blend": "Blended", "Colors": "#FF0000"}]})");
    for (int frame = 0; frame < 15; ++frame) {
        comet->Translate({0.2f, 0, 0});
        RunFrames(1);
    }
    EXPECT_THAT(Middle(-20), IsColor({1, 0, 0}));
    EXPECT_THAT(Middle(20), IsColor({0, 0, 1}));
    RunSeconds(0.6f);
    EXPECT_THAT(Middle(-20), IsColor({0, 0, 1}));
}

} // namespace
} // namespace engine
