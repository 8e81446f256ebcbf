/*
 * Plays sources through the loopback device and measures the peaks of the mix that comes out, so
 * volumes are checked as they are heard. The fixture opens the loopback and makes its source loop
 * before a test plays anything. A measurement runs a world frame, renders the matching stretch of
 * sound and takes its highest left and right values. Tests compare such peaks as ratios, mostly
 * against a first reading at full volume. The last test opens a device in a child process instead.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTest.h"
#include "tests/support/Allocations.h"
#include "tests/support/Program.h"

#include <thread>

namespace engine {
namespace {

/// Listens to the real mix.
class MixingTest : public AudioTest {
public:
    struct Peaks {
        float Left = 0, Right = 0;
    };

    MixingTest() {
        OpenAudioLoopback();
        Source->Loop = true;
    }

    Peaks MixFrame() {
        RunFrames(1);
        RenderAudioLoopback(Samples);
        Peaks peaks;
        // Left and right samples alternate, so the step is two and the buffer must hold an even
        // count.
        for (std::size_t index = 0; index < Samples.size(); index += 2) {
            peaks = {Max(peaks.Left, Abs(Samples[index])), Max(peaks.Right, Abs(Samples[index + 1]))};
        }
        return peaks;
    }

    /// The peaks once the mixer has ramped to the present volumes.
    Peaks Listen() {
        // Five frames are thrown away, since a peak taken during a ramp would still show the old
        // volume. The sixth is the one that counts.
        for (int frame = 0; frame < 5; ++frame) MixFrame();
        return MixFrame();
    }

    /// A long clip is decoded on another thread.
    void MixUntilHeard() {
        // Gives up after 5000 tries, at least ten seconds, without failing; the caller's own
        // expectation then reports the silence. The sleep gives the decoder time, as frames here
        // run faster than real ones.
        for (int tries = 0; tries < 5000 && MixFrame().Left < Silence; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    static constexpr float Silence = 1e-4f;
    // One sixtieth of a second in stereo, the sound of one frame.
    std::vector<float> Samples = std::vector<float>(2 * LoopbackSampleRate / 60);
};

TEST_F(MixingTest, VolumeOneShotScaleMuteAndStopAreHeard) {
    Source->Play();
    const auto [full, right] = Listen();
    EXPECT_GT(full, ToneHeight / 2);
    EXPECT_NEAR(right, full, 0.001f);
    Source->Volume = 0.5f;
    EXPECT_NEAR(Listen().Left / full, 0.5f, 0.01f);
    Source->Mute = true;
    EXPECT_LT(Listen().Left, Silence);
    Source->Mute = false;
    EXPECT_NEAR(Listen().Left / full, 0.5f, 0.01f);

    Source->Stop();
    Source->PlayOneShot(Tone, 3);
    // The one-shot's scale multiplies the source's volume, which is still 0.5: 3 * 0.5 = 1.5.
    EXPECT_NEAR(Listen().Left / full, 1.5f, 0.02f);
    // The one-second tone has played for about six frames here, so the silence comes from the
    // destruction and not from the clip's end.
    Destroy(Source->Object());
    EXPECT_LT(Listen().Left, Silence);
}

TEST_F(MixingTest, EachGroupOfTheMasterMixerHasItsOwnVolume) {
    const auto mixer = Load<AudioMixer>("Master Mixer");
    UseAudioMixer(mixer);
    Source->Play();
    const float full = Listen().Left;
    mixer->SetDecibels("Music", -20);
    mixer->SetDecibels("Voices", -Infinity);
    // Decibels become a factor of 10^(dB / 20): -20 gives 0.1 and minus infinity gives 0. "Sounds"
    // was not changed and stays at 1.
    for (const auto& [group, gain] : {std::pair{"Music", 0.1f}, {"Voices", 0.0f}, {"Sounds", 1.0f}}) {
        Source->Group = group;
        EXPECT_NEAR(Listen().Left / full, gain, 0.005f) << group;
    }
}

TEST_F(MixingTest, ASoundInTheWorldComesFromItsSideAndFadesWithDistance) {
    Spawn(R"({"name": "Ears", "rotation": [0, 90, 0], "components": [{"type": "AudioListener"}]})");
    Source->SpatialBlend = 1;
    Source->Play();
    const auto heardFrom = [&](Vector3 place) {
        Source->Object().SetPosition(place);
        return Listen();
    };
    const float near = heardFrom({8, 0, 0}).Left;
    // Loudness falls with the inverse of the distance: 8 / 32 = 0.25.
    EXPECT_NEAR(heardFrom({32, 0, 0}).Left / near, 0.25f, 0.01f);
    EXPECT_LT(heardFrom({81, 0, 0}).Left, Silence);
    // The listener's turn of 90 degrees points its right side along -z. The far ear must still
    // hear something, at least a twentieth of the near one.
    const Peaks beside = heardFrom({0, 0, -8});
    EXPECT_GT(beside.Right, 2 * beside.Left);
    EXPECT_GT(beside.Left, beside.Right / 20);
}

TEST_F(MixingTest, ACrowdOfSoundsDoesNotClipAndTheMusicPlaysOnAfterIt) {
    Source->SetClip(MakeTone("Music", 3, 2));
    Source->Play();
    MixUntilHeard();
    const float music = Listen().Left;
    EXPECT_NEAR(music, ToneHeight, 0.01f);

    const auto crowd = AddSource(nullptr);
    // Added up plainly, these would peak at 200 * 2 * 0.2 = 80, far above the full scale of 1.
    for (int count = 0; count < 200; ++count) crowd->PlayOneShot(Tone, 2);
    for (int frame = 0; frame < 30; ++frame) EXPECT_LE(MixFrame().Left, 1.001f);
    // Five seconds let the one-second tones run out and the level recover. The music is three
    // seconds long and goes on because the fixture's source loops.
    for (int frame = 0; frame < 300; ++frame) MixFrame();
    EXPECT_NEAR(Listen().Left, music, 0.02f);
}

TEST_F(MixingTest, PlayingAllocatesNothingOnceWarm) {
    const auto play = [&] {
        Source->PlayOneShot(Tone);
        Listen();
        Source->Stop();
    };
    // The first round may allocate; the second, which is counted, may not.
    play();
    EXPECT_EQ(CountAllocations(play), 0);
}

TEST_F(MixingTest, AFileThatBreaksAfterLoadingIsOneError) {
    // The fixture has loaded the clip by now, so the damage is met at playing.
    ExtraData.Write("resources/Tone.wav", "gone");
    Source->Play();
    EXPECT_LT(Listen().Left, Silence);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Tone.wav")));
}

// The sound library reads its settings once, so this needs a process of its own.
TEST_F(AudioTest, WithoutADeviceThereIsOneWarningAndTimeGoesOn) {
    if (IsEmulated()) GTEST_SKIP() << "an emulated program cannot start itself again";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process alone. The variable must be set before the device is opened, and
    // the fixture is the plain one because the loopback would open the library first.
    const auto playWithoutDevice = [&] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        OpenAudioDevice();
        Source->Play();
        RunSeconds(0.5f);
        const bool asExpected = Logged.Warnings.size() == 1 && Logged.Errors.empty() && Source->Time() > 0.49f;
        // _Exit runs no destructors, so the child's temporary folders have to be removed by hand.
        for (const auto& folder : {UserFolder.Path, ExtraData.Path}) std::filesystem::remove_all(folder);
        std::_Exit(asExpected ? 0 : 1);
    };
    EXPECT_EXIT(playWithoutDevice(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
