/*
 * Checks that preferences survive a restart, and that no trouble with their file destroys what the
 * user had. Relaunch stands for closing and reopening the program, and the next call of Store
 * reads the file again. Tests therefore prepare the file before they call Store, and compare after
 * a Relaunch to see what really reached the disk. The damaged files go to numbered names beside
 * the original, and saving goes by way of a draft ending in .new.
 */
#include "engine/platform/Preferences.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using PreferencesTest = WorldTest;

// Fetches the service anew on each call, so that no test holds on to the one from before a
// Relaunch.
Preferences& Store() { return Service<Preferences>(); }

TEST_F(PreferencesTest, SavedValuesReturnAndOverridesDoNot) {
    Store().SetInt("Count", 3);
    Store().SetFloat("Volume", 0.35f);
    Store().Override("Count", 9);
    Store().SetDefault("Other", 4);
    EXPECT_EQ(Store().GetInt("Count"), 9);
    // The default that was set, 4, goes before the 1 given with the call. It is not saved, so
    // after the restart the 1 applies.
    EXPECT_EQ(Store().GetInt("Other", 1), 4);
    Store().Save();

    Relaunch();
    EXPECT_EQ(Store().GetInt("Count"), 3);
    // Compared exactly: the text in the file must give back the same float.
    EXPECT_EQ(Store().GetFloat("Volume"), 0.35f);
    EXPECT_EQ(Store().GetInt("Other", 1), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideOrTheWarningSaysThatItStays) {
    const std::string damage = R"({"Count": 3, "Volume": "loud"})";
    const auto file = UserFolder.Write(Preferences::FileName, damage);
    const std::string aside = file.string() + ".damaged";
    // Count itself is readable, but one bad value rejects the whole file, so the fallback 1 is
    // returned.
    EXPECT_EQ(Store().GetInt("Count", 1), 1);
    // The exchange empties the list, so that the next check sees new warnings only.
    EXPECT_THAT(std::exchange(Logged.Warnings, {}), ElementsAre(HasSubstr("have been set aside as " + aside)));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(aside));

    // Folders in the way of every name keep the file where it is.
    std::filesystem::remove(aside);
    for (int number = 1; number <= Preferences::MostSetAside; ++number) {
        // The first name has no number, and the next ones end in .2, .3 and so on. The file inside
        // each folder keeps it from being replaced by a rename.
        UserFolder.Write(
            Format("{}.damaged{}/obstacle", Preferences::FileName, number == 1 ? std::string() : Format(".{}", number)),
            "");
    }
    UserFolder.Write(Preferences::FileName, damage);
    Relaunch();
    EXPECT_EQ(Store().GetInt("Count", 1), 1);
    EXPECT_THAT(Logged.Warnings, ElementsAre(AllOf(HasSubstr("could not be set aside, so " + file.string() +
                                                             " is left as it was"),
                                                   Not(HasSubstr("have been set aside")))));
    EXPECT_EQ(ReadFile(file), damage);

    // Nor do the options of this run take its place.
    Store().SetInt("Count", 2);
    Store().Save();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ(ReadFile(file), damage);
}

TEST_F(PreferencesTest, WhatCannotBeReadIsSetAsideAndEachDamagedFileIsKept) {
    namespace fs = std::filesystem;
    const fs::path file = UserFolder.Path / Preferences::FileName;
    const std::string aside = file.string() + ".damaged";
    const auto expectSetAside = [&](const std::string& as, std::string_view reason) {
        Relaunch();
        Store();
        EXPECT_THAT(std::exchange(Logged.Warnings, {}),
                    ElementsAre(AllOf(HasSubstr("have been set aside as " + as), HasSubstr(reason))));
        // Asks about the entry itself: following a link that points to itself would fail instead
        // of giving an answer.
        EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
    };

    fs::create_symlink(Preferences::FileName, file); // a link to itself
    expectSetAside(aside, "cannot be read");
    EXPECT_TRUE(fs::is_symlink(aside));

    fs::create_directory(file);
    // The names set aside earlier stay taken, so the number grows with each case and the order of
    // the cases matters.
    expectSetAside(aside + ".2", "cannot be read");
    EXPECT_TRUE(fs::is_directory(aside + ".2"));

    // Nothing is read of a file far larger than preferences can be.
    UserFolder.Write(file, "");
    // 2 GiB, more than a 32-bit int can hold, hence the wide type. Growing the file this way
    // writes no content.
    fs::resize_file(file, std::uintmax_t{2} << 30);
    expectSetAside(aside + ".3", "larger than");

    UserFolder.Write(file, R"({"Count": "many"})");
    expectSetAside(aside + ".4", "Count");
    Store().SetInt("Count", 2);
    Store().Save();
    EXPECT_EQ(ReadFile(aside + ".4"), R"({"Count": "many"})");
    Relaunch();
    EXPECT_EQ(Store().GetInt("Count"), 2);
}

TEST_F(PreferencesTest, ADraftThatIsALinkIsReplacedAndNotWrittenThrough) {
    const auto elsewhere = UserFolder.Write("elsewhere.txt", "not to be touched");
    // Writing the draft through this link would overwrite the other file.
    std::filesystem::create_symlink(elsewhere, UserFolder.Path / Format("{}.new", Preferences::FileName));
    Store().SetInt("Count", 3);
    Store().Save();
    EXPECT_EQ(ReadFile(elsewhere), "not to be touched");
    Relaunch();
    EXPECT_EQ(Store().GetInt("Count"), 3);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    UserFolder.Write(Preferences::FileName, R"({"Count": 3})");
    // A folder with something in it blocks the draft's name, so saving fails before the real file
    // is touched.
    UserFolder.Write(Format("{}.new/obstacle", Preferences::FileName), "");
    Store().SetInt("Count", 4);
    Store().Save();
    EXPECT_EQ(TakeErrors().size(), 1u);

    Relaunch();
    EXPECT_EQ(Store().GetInt("Count"), 3);
}

} // namespace
} // namespace engine
