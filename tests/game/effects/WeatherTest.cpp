#include "engine/render/effects/ParticleSystem.h"
#include "game/core/options/Settings.h"
#include "game/effects/AnimatedEffects.h"
#include "game/effects/CameraEffects.h"
#include "game/effects/CameraWaterDrops.h"
#include "tests/support/PlayTest.h"

namespace game {
namespace {

using WeatherTest = PlayTest;

// Rain that has fallen for a while must not wash away a shelter's hold on the lens drops.
TEST_F(WeatherTest, AShelterKeepsTheLensDryInTheRainAndOutsideItTheDropsRun) {
    // The weather stands in the stage, so it ticks before the camera that the stage spawns.
    Settings::Options().CameraLensFX = 1;
    Play(R"([{"template": "@WaterDropArea", "position": [0, 0, 0]},
        {"components": [{"type": "TropicalWeather", "SunnySwitchTime": [0, 0], "RainSwitchTime": [1000, 1000]}]}])");
    ASSERT_EQ(Settings::Options().CameraLensFX, 1);
    const auto weather = The<TropicalWeather>();
    CameraWaterDrops& drops = *Player().CameraFX->CameraWaterDrops;
    RunSeconds(3);
    ASSERT_TRUE(weather->Switched);
    ASSERT_TRUE(drops.IsEnabled());
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        for (const Ref<ParticleSystem>& fx : drops.FX) EXPECT_FALSE(fx->Emitting) << "under cover, frame " << frame;
    }
    Teleport({0, 0, 40});
    RunSeconds(0.5f);
    for (const Ref<ParticleSystem>& fx : drops.FX) EXPECT_TRUE(fx->Emitting) << "out in the rain";
}

} // namespace
} // namespace game
