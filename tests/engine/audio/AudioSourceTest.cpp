/*
 * Plays a tone of one second, 44100 samples long, and checks where playback stands after a stretch
 * of frames. Positions are in the clip's own time, so pitch scales how fast they advance. The
 * tests share `Source` from the fixture, and some mute it, which must not stop its clock.
 */
#include "engine/audio/AudioListener.h"
#include "tests/engine/audio/AudioTest.h"

namespace engine {
namespace {

using AudioSourceTest = AudioTest;

constexpr float Close = 0.001f;

TEST_F(AudioSourceTest, KeepsRealTimeWithoutADeviceAtEveryFrameRate) {
    // Game time stands still here, so any progress has to come from real time.
    SetTimeScale(0);
    Source->Mute = true;
    Source->Pitch = 0.5f;
    for (const int rate : {30, 60, 120}) {
        FramesPerSecond = rate;
        Source->Play();
        RunSeconds(1.9f);
        EXPECT_TRUE(Source->IsPlaying());
        // At half pitch 1.9 seconds play 0.95 of the clip, and the last 0.1 brings it to its end.
        EXPECT_NEAR(Source->Time(), 0.95f, Close);
        RunSeconds(0.1f);
        EXPECT_FALSE(Source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, AListenersPitchSlowsEverySoundThatItHears) {
    const Ref<AudioListener> ears =
        Spawn(R"({"components": [{"type": "AudioListener", "Pitch": 0.75}]})")->GetComponent<AudioListener>();
    Source->Mute = true;
    Source->Pitch = 0.5f;
    Source->Play();
    RunSeconds(1);
    // The pitches multiply: 0.5 * 0.75 = 0.375.
    EXPECT_NEAR(Source->Time(), 0.375f, Close);
    ears->SetEnabled(false); // unheard, it keeps its own pace
    RunSeconds(1);
    EXPECT_NEAR(Source->Time(), 0.875f, Close);
}

TEST_F(AudioSourceTest, SeeksLoopsAndPauses) {
    Source->Loop = true;
    Source->SetTime(0.75f);
    Source->Play();
    RunSeconds(0.5f);
    // 0.75 + 0.5 passes the end and wraps to 0.25, a quarter of the samples.
    EXPECT_NEAR(Source->SamplePosition(), 11025, 2);

    Source->Pause();
    RunSeconds(0.3f);
    EXPECT_FALSE(Source->IsPlaying());
    Source->Resume();
    RunSeconds(0.25f);
    // The 0.3 seconds paused don't count: 0.25 + 0.25.
    EXPECT_NEAR(Source->Time(), 0.5f, Close);

    Source->Play();
    EXPECT_EQ(Source->SamplePosition(), 0);
    Source->SetSamplePosition(1'000'000);
    // A position past the end is held at the last sample.
    EXPECT_EQ(Source->SamplePosition(), 44099);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnStopOrDeactivation) {
    Source->PlayOneShot(Tone);
    RunSeconds(0.5f);
    Source->PlayOneShot(MakeTone("Blip", 0.1f));
    RunSeconds(0.4f);
    // After 0.9 seconds the blip is over, but the first tone has 0.1 left.
    EXPECT_TRUE(Source->IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(Source->IsPlaying());

    Source->PlayOneShot(Tone);
    Source->Stop();
    EXPECT_FALSE(Source->IsPlaying());

    Source->PlayOneShot(Tone);
    Source->Object().SetActive(false);
    // On an inactive object `Play` must have no effect.
    Source->Play();
    EXPECT_FALSE(Source->IsPlaying());
}

TEST_F(AudioSourceTest, ABrokenFileIsALoggedErrorAndPlaysAsNothing) {
    ExtraData.Write("resources/Broken.ogg", "OggS and then no more");
    Source->SetClip(Load<AudioClip>("Broken"));
    Source->Play();
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken.ogg")));
}

} // namespace
} // namespace engine
