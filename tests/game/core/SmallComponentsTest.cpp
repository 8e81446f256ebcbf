/*
 * Small components are run in tiny scenes written as JSON, and their effect is read from the
 * objects around them. What starts them differs: events in an animation clip, calls by object name
 * from scripts, or keys held down on the simulated input. The screenshot test draws real pictures
 * and therefore uses DrawTest.
 */
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/flow/Game.h"
#include "tests/support/DrawTest.h"

namespace game {
namespace {

using SmallComponentsTest = WorldTest;

TEST_F(SmallComponentsTest, AClipsEventsSwitchSpawnAndChangeScene) {
    // The clip's last event loads this scene, so it has to exist beforehand.
    ExtraData.Write("scenes/Next.json", R"({"objects": []})");
    const auto actor = Spawn(R"({"position": [1, 0, 0], "components": [
        {"type": "AudioSource", "Volume": 0}, {"type": "ParticleSystem"},
        {"type": "AnimationEvents", "Particles": ["."], "AudioSources": ["."], "Volume": 0.8, "Audio": ".",
         "Prefab": {"name": "puff"}, "Position": [0, 2, 0]},
        {"type": "ClipPlayer", "PlayOnEnable": true, "Clip": {"length": 4, "events": [
            [0.5, "EnableComponents"], [0.6, "InstantiateObject"], [0.7, "PlayAudioClip", 9],
            [3, "ChangeScene", "Next"]]}}]})");
    RunFrames(2);
    EXPECT_FALSE(actor->GetComponent<ParticleSystem>()->Emitting);

    // The events at 0.5, 0.6 and 0.7 seconds are now past, and the scene change at 3 is still to
    // come.
    RunSeconds(2);
    EXPECT_TRUE(actor->GetComponent<ParticleSystem>()->Emitting);
    EXPECT_NEAR(actor->GetComponent<AudioSource>()->Volume, 0.8f, 0.01f);
    // The actor stands at (1, 0, 0) and the offset is (0, 2, 0).
    EXPECT_THAT(FindObject("puff(Clone)")->Position(), IsNear({1, 2, 0}));
    EXPECT_TRUE(RunUntil([] { return Scenes().ActiveScene() == "Next"; }));
}

TEST_F(SmallComponentsTest, ScriptCallsReachOneActiveObjectOfTheName) {
    LoadObjects(R"([{"name": "gate", "active": false, "components": [{"type": "AnimationEvents"}]},
                    {"name": "gate", "components": [{"type": "AnimationEvents"}], "row": {"count": 2}}])");
    Game::ProcessMessage("gate", "DestroyThis");
    Game::Signal("gate");
    Game::StartEntityByName("nobody");
    Game::NewActor("No/Such/Template");
    RunFrames(1);
    EXPECT_TRUE(FindObject("gate"));

    // Two calls use up the two active gates. Had the first reached both, none would have been left
    // above; had the inactive one taken a call, an active one would remain below.
    Game::ProcessMessage("gate", "DestroyThis");
    RunFrames(1);
    EXPECT_FALSE(FindObject("gate"));
}

TEST_F(SmallComponentsTest, TheFreeCameraFliesNoFasterOnADiagonal) {
    const auto flyer = Spawn(R"({"children": [{"name": "eye"}],
        "components": [{"type": "FirstPersonFlyingController", "cameraTransform": "eye", "speed": 2}]})");
    Inputs().Set(Key::W, true);
    Inputs().Set(Key::D, true);
    // The flyer gets three seconds to reach a steady speed before the distance is measured.
    RunSeconds(3);
    const Vector3 start = flyer->Position();
    RunSeconds(1);
    // Each axis covers about 12.7. Without normalising, both would cover 18, which makes about
    // 25.5 along the diagonal.
    EXPECT_THAT(flyer->Position() - start, IsNear(Normalized(Vector3(1, 0, 1)) * 18, 0.01f));
}

using TakeScreenshotTest = DrawTest;

TEST_F(TakeScreenshotTest, WritesTheNextFreeNumber) {
    // Kept as a string of its own, because setenv may invalidate what getenv returned. It is put
    // back before the checks.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", UserFolder.Path.c_str(), 1);
    // Number 1 is occupied, so the picture must go to number 2 and leave this file untouched.
    const auto taken = UserFolder.Write("Desktop/screenshot1.png", "taken");
    Spawn(R"({"components": [{"type": "Camera", "Clear": "Color", "Background": "#FF0000"},
                             {"type": "TakeScreenshot", "Cameras": ["."], "Resolution": [32, 16]}]})");
    Inputs().Set(Key::F9, true);
    RunFrames(3);
    setenv("HOME", home.c_str(), 1);

    EXPECT_EQ(ReadFile(taken), "taken");
    const Image picture = Image::Load(taken.parent_path() / "screenshot2.png");
    EXPECT_EQ(picture.Size, (PixelSize{32, 16}));
    EXPECT_THAT(picture.At(5, 5), IsColor({1, 0, 0}));
}

} // namespace
} // namespace game
