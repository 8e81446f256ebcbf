/*
 * Tests the baker as a separate process, and then the sounds in the installed data. The first
 * group writes recipes to a temporary folder, runs the command on them and checks its exit status,
 * its messages and the decoded samples. The second group goes through a world's assets and looks
 * for silence, clipping and bad loop points.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundFile.h"
#include "tests/support/Program.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Samples = std::vector<std::int16_t>;

// The largest positive 16-bit sample, so a peak of 16384 counts as about 0.5.
constexpr float FullScale = 32767;

float PeakOf(const Samples& samples) {
    int peak = 0;
    for (const std::int16_t *sample = samples.data(), *end = sample + samples.size(); sample != end; ++sample)
        peak = Max(peak, Abs(*sample));
    return static_cast<float>(peak) / FullScale;
}

/// Runs the baker that the build runs, on recipes of its own.
class BakerTest : public testing::Test {
public:
    bool Bake() {
        const auto log = Baked.Path / "log.txt";
        // The error stream is redirected last, so that complaints land in the same file as the
        // normal output.
        const std::string command = Format("{} '{}' '{}' >'{}' 2>&1", CommandFor("varko_bake"), Recipes.Path.string(),
                                           Baked.Path.string(), log.string());
        const bool succeeded = std::system(command.c_str()) == 0;
        Output = ReadFile(log).value_or("");
        return succeeded;
    }

    Samples Read(const std::string& sound) const {
        return DecodeSoundFile(Baked.Path / "resources" / (sound + ".ogg"));
    }

    TemporaryFolder Recipes, Baked;
    std::string Output;
};

TEST_F(BakerTest, ANoteHasItsPitchLengthAndVolume) {
    Recipes.Write("Bank.sounds.json",
                  R"({"Note": {"pitch": "A4", "length": 1, "sustain": 1, "release": 0, "volume": 0.5,
                                                   "variants": {"": {}, "High": {"transpose": 12}}}})");
    ASSERT_TRUE(Bake()) << Output;
    // A variant's key is appended to the sound's name, and 12 semitones up double 440 hertz to
    // 880.
    for (const auto& [name, hertz] : {std::pair{"Bank/Note", 440}, {"Bank/NoteHigh", 880}}) {
        const Samples samples = Read(name);
        ASSERT_NEAR(samples.size(), 44100, 50);
        EXPECT_NEAR(PeakOf(samples), 0.5f, 0.03f);
        int cycles = 0;
        // Counts rising zero crossings in the middle half second, which is 22050 samples, away
        // from the start and end of the note. At 440 hertz about 220 are expected. The length
        // check above keeps the indices in range.
        for (std::size_t index = 11025; index < 33075; ++index) cycles += samples[index - 1] < 0 && samples[index] >= 0;
        EXPECT_NEAR(cycles, hertz / 2, 1);
    }
}

TEST_F(BakerTest, BakesOnlyWhatChangedAndAlwaysTheSame) {
    Recipes.Write("Bank.sounds.json", R"({"Hiss": {"wave": "noise"}, "Beep": {}})");
    ASSERT_TRUE(Bake());
    const Samples hiss = Read("Bank/Hiss");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(Output, "");

    // Hiss is renamed to Copy with the same recipe. Beep is up to date, so one of two files is
    // baked, and the file of Hiss must be gone. Equal samples show that the noise depends on
    // neither the name nor the run.
    Recipes.Write("Bank.sounds.json", R"({"Copy": {"wave": "noise"}, "Beep": {}})");
    ASSERT_TRUE(Bake());
    EXPECT_THAT(Output, HasSubstr("1 of 2"));
    EXPECT_TRUE(Read("Bank/Hiss").empty());
    EXPECT_TRUE(!hiss.empty() && Read("Bank/Copy") == hiss);
}

TEST_F(BakerTest, ABadRecipeNamesFileAndPlace) {
    const std::array<const char*, 3> cases[]{
        {"A.sounds.json", R"({"Beep": {"lenght": 1}})", "Beep.lenght"},
        {"B.sound.json", R"({"layers": [{}, {"notes": "C4 H4"}]})", "layers[1].notes"},
        {"C.music.json",
         R"({"tempo": 90, "instruments": {"a": {}, "b": {}}, "patterns": {"P": {"a": "x:4", "b": "x:3"}}, "song": ["P"]})",
         "patterns.P.b"},
        {"D.video.json", R"({"layers": [{"shape": "disc", "color": "red"}]})", "layers[0].color"}};
    // All the bad files go into one run, so a failure in one must not hide the complaints about
    // the others.
    for (const auto& [file, recipe, place] : cases) Recipes.Write(file, recipe);
    EXPECT_FALSE(Bake());
    for (const auto& [file, recipe, place] : cases) EXPECT_THAT(Output, HasSubstr(Format("{}: {}", file, place)));
}

using BakedSoundsTest = WorldTest;

TEST_F(BakedSoundsTest, NoneIsSilentOrClips) {
    const auto files = TheWorld->Assets.ListFiles("resources", ".ogg");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const Samples samples = DecodeSoundFile(*TheWorld->Assets.FindFile(file));
        ASSERT_FALSE(samples.empty()) << file;
        EXPECT_GT(PeakOf(samples), 0.01f) << file;
        EXPECT_LT(PeakOf(samples), 1) << file;
    }
}

TEST_F(BakedSoundsTest, TunesJoinTheirEndToTheirStartWithoutAGapOrClick) {
    for (const char* tune : {"Menu", "Test", "Ocean", "Desert", "Snow", "Results"}) {
        const Samples samples = DecodeSoundFile(Load<AudioClip>(Format("Music/{}", tune))->File);
        // Samples of the two sides alternate, so a tenth of a second at 44100 hertz takes 4410
        // pairs.
        constexpr int TenthOfASecond = 2 * 4410;
        EXPECT_GT(PeakOf({samples.end() - TenthOfASecond, samples.end()}), 0.02f) << tune;
        // The second value and the last one belong to the same side, so this measures the jump
        // that a listener would hear at the loop point. The limit is about 983.
        EXPECT_NEAR(samples[1], samples.back(), 0.03f * FullScale) << tune;
    }
}

} // namespace
} // namespace engine
