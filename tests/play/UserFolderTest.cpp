/*
 * Puts damaged, blocked or extreme preferences and saves into the user folder, then launches the
 * game and plays a short run to the results. ExpectToStartAndPlay launches, opens the main menu
 * and hands over to ExpectToPlay, which has to begin there; files must be in place before the
 * launch. The last test plays nothing and draws a frame for each picture setting instead.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Preferences.h"
#include "game/ui/menu/OptionTables.h"
#include "game/ui/screens/ResultsScreen.h"
#include "tests/play/GameTest.h"
#include "tests/support/SaveFileSample.h"

#include <fstream>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Whatever lies in the user folder, the game starts and plays.

namespace game {
namespace {

using enum Control;
namespace fs = std::filesystem;

/// Keeps a folder read-only for as long as it lives, also to root, which otherwise may write anywhere.
class WriteProtection {
public:
    explicit WriteProtection(fs::path folder) : Folder(std::move(folder)) {
        fs::permissions(Folder, fs::perms::owner_write, fs::perm_options::remove);
        syscall(SYS_capget, &Thread, Rights.data());
        auto fewer = Rights;
        // Root passes over permission bits by this right, so removing the write bit alone would
        // not stop it. Only the effective set loses it; the permitted set keeps it, which lets the
        // destructor take it back.
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &Thread, fewer.data());
    }
    ~WriteProtection() {
        syscall(SYS_capset, &Thread, Rights.data());
        fs::permissions(Folder, fs::perms::owner_write, fs::perm_options::add);
    }

private:
    fs::path Folder;
    // Process id 0 means the calling thread, so threads already running keep their rights.
    __user_cap_header_struct Thread{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> Rights{};
};

class UserFolderTest : public GameTest {
public:
    UserFolderTest() { FramesPerSecond = 30; }

    /// Opens and leaves each tab of the options, which saves them.
    void LookThroughOptions() {
        Tap({Up, Up, A});
        for (int tab = 0; tab < 3; ++tab) Tap({A, B, Down});
        Tap({B, Down, Down});
    }

    /// From the main menu through a run, a jump and the pause menu, seen and heard, to the results.
    void ExpectToPlay() {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next step.
        ASSERT_TRUE(ChooseTestStage());
        OpenAudioLoopback();
        ASSERT_TRUE(RunTo({0, 0, 6}));
        Tap(A);
        EXPECT_EQ(State(), "Jump");
        Pause();
        EXPECT_EQ(GameState(), GameManager::State::Paused);
        DrawSmallFrame();
        Pause();
        EXPECT_TRUE(MixesCleanly());
        Teleport(FindObject("GoalRing")->Position());
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<ResultsScreen>()); }));
        RunSeconds(1);
    }

    void ExpectToStartAndPlay(Device device = Device::Pad) {
        Launch(device);
        ASSERT_TRUE(OpenMainMenu());
        ExpectToPlay();
    }

    const fs::path PreferencesFile = UserFolder.Path / Preferences::FileName;
    const fs::path SaveFile = UserFolder.Path / "GameData.bin";
};

TEST_F(UserFolderTest, DamagedFilesDoNotStopTheGame) {
    const std::string sound = SaveFileSample().Bytes();
    // Preferences first, save second: both empty, both cut short, each in the other's format,
    // nested 100,000 deep, then well-formed text with unusable contents. 1e999 overflows a double,
    // and "[1, 2]" is valid JSON without an object at its root.
    const std::pair<std::string, std::string> files[]{
        {"", ""},
        {R"({"Res": 4, "Vsy)", sound.substr(0, sound.size() / 2)},
        {sound, R"({"Res": 4})"},
        {std::string(100'000, '['), std::string(100'000, '\x09')},
        {R"({"Res": 1e999, "Music": null})",
         SaveFileSample{.Lives = -7, .Gems = {8, 8, -1, 99}, .Medals = INT_MAX}.Bytes()},
        {"[1, 2]", SaveFileSample{.Lives = INT_MAX, .Gems = {5, 2, 5}, .Medals = INT_MIN}.Bytes()}};
    for (const auto& [preferences, save] : files) {
        SCOPED_TRACE(preferences.substr(0, 20));
        UserFolder.Write(PreferencesFile, preferences);
        UserFolder.Write(SaveFile, save);
        ExpectToStartAndPlay();
    }
}

TEST_F(UserFolderTest, APipeOrAFolderInPlaceOfAFileIsPassedOver) {
    for (const auto& [pipe, folder] : {std::pair{PreferencesFile, SaveFile}, {SaveFile, PreferencesFile}}) {
        // Opening a pipe to read normally blocks until someone writes, so a game that simply
        // opened it would hang here. Both names must be free again for the second round, which
        // swaps them.
        ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
        fs::create_directory(folder);
        ExpectToStartAndPlay();
        fs::remove(pipe);
        fs::remove(folder);
    }
}

TEST_F(UserFolderTest, InAReadOnlyFolderOptionsLastForTheRun) {
    UserFolder.Write(PreferencesFile, "damaged, and it cannot be set aside");
    const WriteProtection protection(UserFolder.Path);
    // Proves that the protection holds, since otherwise the rest would pass or fail for the wrong
    // reason.
    ASSERT_FALSE(std::ofstream(UserFolder.Path / "probe"));

    Launch();
    EXPECT_THAT(Logged.Warnings, testing::Contains(testing::HasSubstr("could not be set aside")));
    ASSERT_TRUE(OpenMainMenu());
    Tap({Up, Up, A, Down, A, Right, B, B, Down, Down}); // the first option of the second tab
    const Settings::GameSettings chosen = Settings::Options();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
    ExpectToPlay();
    EXPECT_EQ(Settings::Options(), chosen);
}

/// No option has more than ten values.
const List<double> StoredValues{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0.5, -1, 3e38, -3e38};

class StoredOptions : public UserFolderTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, StoredOptions, testing::Range(0, StoredValues.Count()));

/// Each round gives every option another of the values, and its neighbours different ones.
TEST_P(StoredOptions, AnyValuePlays) {
    Settings::Instance()->SaveSettings();
    const Document saved(ReadFile(PreferencesFile).value(), "preferences");
    auto& store = Service<Preferences>();
    // Key i gets value (parameter + i) modulo 15. With parameter 13 the first three keys get 3e38,
    // -3e38 and 0, and over all 15 rounds every key meets every value.
    for (int turn = GetParam(); const auto& [key, value] : saved.Root().Members()) {
        store.SetFloat(key.Text(), static_cast<float>(StoredValues[turn++ % StoredValues.Count()]));
    }
    store.Save();

    Launch(store.GetInt("TouchUI") == 1 ? Device::Touch : Device::Pad);
    ASSERT_TRUE(OpenMainMenu());
    LookThroughOptions();
    ExpectToPlay();
}

/// One at a time, since one picture option can hide another.
TEST_F(UserFolderTest, EveryPictureOptionIsDrawnAtEveryValue) {
    Launch(Device::Pad, "test_a_vk");
    RunSeconds(2);
    Settings::Options().Resolution = 4;
    for (const OptionRow& row : OptionTable::Of(MenuPage::VideoTab).Rows) {
        // A reference into the live settings, so the loop below changes the setting itself. Each
        // row of this tab must hold a Choice, or std::get throws.
        int& option = Settings::Options().*std::get<OptionRow::Choice>(row.Option);
        const int usual = option;
        // Runs one step past both ends: three labels give -1, 0, 1, 2 and 3. The signed size
        // matters, as -1 compared with an unsigned one would end the loop at once.
        for (option = -1; option <= std::ssize(row.Labels); ++option) {
            Settings::Instance()->SetGlobalSettings();
            Settings::Instance()->SetLocalSettings();
            RunFrames(1);
            const Image picture = DrawSmallFrame();
            const Color sky = picture.At(picture.Size.Width / 2, picture.Size.Height - 3);
            EXPECT_GT(sky.b, 0.5f) << row.Title << " at " << option;
        }
        // Put back so that the next row is drawn with this one at its usual value.
        option = usual;
    }
}

} // namespace
} // namespace game
