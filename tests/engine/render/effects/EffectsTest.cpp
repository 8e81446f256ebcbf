#include "engine/render/Camera.h"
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
    /// At the distance of five units, straight ahead.
    float PixelsPerUnit() const {
        const Camera& camera = *FindComponent<Camera>();
        return static_cast<float>(ScreenSize.Height) / (2 * 5 * std::tan(camera.FieldOfView * Pi / 360));
    }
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

// A soft sprite beside the middle of the picture, crossed by a wall turned 45 degrees one way or the other: the depth
// that it fades by is read under the whole of it, though only that part of the picture's depth is copied for it.
TEST_F(EffectsPictureTest, ASoftSpriteOffToTheSideFadesIntoTheWallThatCrossesIt) {
    Spawn(R"({"position": [1.5, 0, 0], "components": [{"type": "ParticleSystem", "Burst": 1, "StartSize": 2,
        "Lifetime": 1000, "Sprite": "Square", "Blend": "Blended", "StartColor": "#FF0000"}]})");
    RunFrames(1);
    // Where the sprite's middle lies in the picture, and how many pixels a unit across it spans there.
    const int middle = ScreenSize.Width / 2 + RoundToInt(1.5f * PixelsPerUnit()), y = ScreenSize.Height / 2;
    for (const float turn : {45.0f, -45.0f}) {
        const auto wall = Spawn(Format(R"({{"position": [1.5, 0, 0], "rotation": [0, {}, 0], "components": [{{"type":
            "MeshRenderer", "Mesh": {{"shape": "quad", "size": [8, 8]}}, "Material": {{"Shader": "Unlit",
            "_Color": "#00FF00"}}}}]}})", turn));
        const Image picture = Picture();
        const auto at = [&](float units) { return picture.At(middle + RoundToInt(units * PixelsPerUnit()), y); };
        // On the side where the wall stands behind the sprite, 0.8 units aside it is past the sprite's half unit of
        // fade; on the other side the wall stands before it.
        const float side = turn > 0 ? -1.0f : 1.0f;
        EXPECT_THAT(at(0.8f * side), IsColor({1, 0, 0}, 0.05f)) << turn;
        EXPECT_THAT(at(-0.8f * side), IsColor({0, 1, 0}, 0.05f)) << turn;
        EXPECT_LT(at(0.06f * side).r, 0.4f) << turn;
        EXPECT_GT(at(0.06f * side).g, 0.5f) << turn;
        DestroyImmediately(wall);
    }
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
