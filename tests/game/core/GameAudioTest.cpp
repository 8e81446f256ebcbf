/*
 * Checks the mixer volumes, the voice channel, the intro, loop and end sequence, and the sounds of
 * physical contact. The tests change options or spawn components, let simulated time pass, and
 * then read the mixer or the audio source. The waits are tied to the lengths of the clips used, so
 * replacing a clip can break a test without any change in the code.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/options/Settings.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using GameAudioTest = WorldTest;

TEST_F(GameAudioTest, VolumesFollowTheOptionsAndNonsenseIsSilence) {
    const auto mixer = AudioManager::Instance()->MainMixer;
    Settings::Options().MusicVolume = 0.5f;
    // Zero, a negative number and NaN have no usable logarithm, yet the gain must come out as
    // exactly 0 one frame after the option changes.
    for (const float nonsense : {0.0f, -1.0f, NAN}) {
        Settings::Options().SEVolume = nonsense;
        RunFrames(1);
        EXPECT_EQ(mixer->Gain("Sounds"), 0) << nonsense;
    }
    // The decibels use the natural logarithm: 20 * ln(0.5) is -13.8629, while base 10 would give
    // -6.02.
    EXPECT_NEAR(mixer->Decibels("Music"), -13.8629f, 1e-3f);
    EXPECT_EQ(mixer->Gain("Voices"), 1);
}

TEST_F(GameAudioTest, AVoiceCutsTheOneBeforeUnlessAskedNotTo) {
    const auto audio = AudioManager::Instance();
    for (const bool uncut : {false, true}) {
        audio->PlayVoiceClip(Load<AudioClip>("Music/Test"));
        // After a second the short second clip is over, so the source is still playing only if the
        // first clip was left to run.
        audio->PlayVoiceClip(Load<AudioClip>("Sounds/Common/Pop"), 1, uncut);
        RunSeconds(1);
        EXPECT_EQ(audio->VoiceAudio->IsPlaying(), uncut);
    }
}

TEST_F(GameAudioTest, TheMiddleClipLoopsOnlyWithoutAnEnd) {
    // The end is inserted as raw JSON, hence the bare null and the string with its own quotes.
    const auto play = [&](std::string_view end) {
        return Spawn(Format(R"({{"components": [{{"type": "AudioSource"}}, {{"type": "AudioTools", "Audio": ".",
                                 "Intro": "Sounds/Common/Pop", "Loop": "Sounds/Common/Thud", "End": {}}}]}})",
                            end))
            ->GetComponent<AudioSource>();
    };
    const auto endless = play("null"), ending = play(R"("Sounds/Common/Boing")");
    RunSeconds(4);
    EXPECT_EQ(endless->Clip(), Load<AudioClip>("Sounds/Common/Thud"));
    EXPECT_TRUE(endless->IsPlaying());
    EXPECT_EQ(ending->Clip(), Load<AudioClip>("Sounds/Common/Boing"));
    EXPECT_FALSE(ending->IsPlaying());
}

TEST_F(GameAudioTest, ALandingMakesASoundAndAnEffectButSettlingDoesNot) {
    LoadObjects(R"([
        {"position": [0, -1, 0], "components": [{"type": "BoxCollider", "Size": [99, 2, 99], "Friction": 0}]},
        {"children": [{"name": "ball", "position": [3, 0.6, 0], "components": [
            {"type": "SphereCollider", "Radius": 0.5}, {"type": "RigidBody"},
            {"type": "ContactParticle", "contactParticle": {"name": "dust"}},
            {"type": "ContactSound", "contactClip": ["Sounds/Common/Thud"], "audioSourcePrefab": {"components": [
                {"type": "AudioSource"}, {"type": "AudioTools", "ToolKit": "Delete", "Audio": "."}]}}]}]}])");
    // The ball starts 0.1 above the floor, whose top is at y = 0. Expecting false makes this wait
    // out the full second.
    EXPECT_FALSE(RunUntil([] { return FindComponent<AudioSource>() || FindObject("dust(Clone)"); }, 1));

    FindComponent<RigidBody>()->SetVelocity({0, 4, 5});
    ASSERT_TRUE(RunUntil([] { return bool(FindComponent<AudioSource>()); }));
    // The expected 0.25 comes from the sideways speed of 5, which the frictionless floor leaves
    // alone. The upward 4 would give 0.2, outside the tolerance.
    EXPECT_NEAR(FindComponent<AudioSource>()->Volume, 0.5f * 5 / 10, 0.02f);
    EXPECT_THAT(FindObject("dust(Clone)")->Forward(), IsNear({0, 1, 0}, 0.01f));
    // The spawned source has to remove itself, or repeated landings would pile up objects.
    EXPECT_TRUE(RunUntil([] { return !FindComponent<AudioSource>(); }, 2));
}

} // namespace
} // namespace game
