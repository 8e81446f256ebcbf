#include "engine/render/Light.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/options/Settings.h"
#include "game/effects/weather/TropicalWeather.h"
#include "game/effects/camera/CameraEffects.h"
#include "game/effects/weather/CameraWaterDrops.h"
#include "tests/support/DrawTest.h"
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

using WeatherSkyTest = DrawTest;

TEST_F(WeatherSkyTest, TheRainySkyFadesInWithTheRainAndTheSunnyOneOut) {
    // Two layers overhead, the sunny one red and the rainy one blue, on a black sky.
    LoadObjects(R"([
        {"name": "Camera", "tag": "MainCamera", "rotation": [-90, 0, 0],
         "components": [{"type": "Camera", "Clear": "Color", "Background": "#000000"}]},
        {"name": "Sunny", "position": [0, 20, 0], "components": [{"type": "MeshRenderer",
          "Mesh": {"shape": "quad", "size": [100, 100], "rotation": [-90, 0, 0]},
          "Material": {"Shader": "Unlit", "Blend": "Alpha", "_Color": "#FF0000"}}]},
        {"name": "Rainy", "position": [0, 10, 0], "components": [{"type": "MeshRenderer",
          "Mesh": {"shape": "quad", "size": [100, 100], "rotation": [-90, 0, 0]},
          "Material": {"Shader": "Unlit", "Blend": "Alpha", "_Color": "#0000FF"}}]},
        {"name": "Weather", "components": [{"type": "TropicalWeather", "Skybox1": "Sunny", "Skybox2": "Rainy",
          "SunnySwitchTime": [1000, 1000], "RainSwitchTime": [1000, 1000]}]}])");
    const auto weather = The<TropicalWeather>();
    weather->Switched = false;
    weather->LerpFactor = 0;
    RunFrames(1);
    const Color sunny = Picture().At(ScreenSize.Width / 2, ScreenSize.Height / 2);
    EXPECT_THAT(sunny, IsColor({1, 0, 0}, 0.05f)) << "only the sunny sky";

    weather->Switched = true;
    RunSeconds(2);
    const Color turning = Picture().At(ScreenSize.Width / 2, ScreenSize.Height / 2);
    EXPECT_GT(turning.b, 0.3f);
    EXPECT_GT(turning.r, 0.2f);
    RunSeconds(2.5f);
    EXPECT_THAT(Picture().At(ScreenSize.Width / 2, ScreenSize.Height / 2), IsColor({0, 0, 1}, 0.05f)) << "rain";
}

// The weather sets the sun's intensity every frame; a flash of lightning must still light the stage for a moment,
// and then fade back to whatever the weather holds.
TEST_F(WeatherSkyTest, LightningOutshinesTheWeatherThatSetsTheSunEachFrame) {
    LoadObjects(R"([
        {"name": "Directional light", "components": [{"type": "Light", "Type": "Directional"}]},
        {"name": "Storm", "components": [{"type": "MeshRenderer", "Mesh": {"shape": "quad"},
          "Material": {"Shader": "Unlit", "Blend": "Alpha"}}]},
        {"name": "Weather", "components": [
          {"type": "TropicalWeather", "DirLightInt": 0.5, "SunnySwitchTime": [0, 0], "RainSwitchTime": [1000, 1000]},
          {"type": "LightningFlash", "Renderer": "Storm", "LightningIntensities": [3], "LoopTime": 5,
           "ExecTimes": [1000]}]}])");
    const Ref<Light> sun = FindObject("Directional light")->GetComponent<Light>();
    RunSeconds(4.9f);
    ASSERT_NEAR(sun->Intensity, 0.5f, 0.01f) << "the rain's light";
    float brightest = 0;
    int bright = 0;
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        brightest = Max(brightest, sun->Intensity);
        bright += sun->Intensity > 1;
    }
    EXPECT_NEAR(brightest, 3, 0.2f);
    EXPECT_GE(bright, 4) << "frames that the flash lights";
    RunSeconds(1);
    EXPECT_NEAR(sun->Intensity, 0.5f, 0.01f) << "back to the rain's light";
}

} // namespace
} // namespace game
