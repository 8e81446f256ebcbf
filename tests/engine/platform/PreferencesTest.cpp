#include "engine/platform/Preferences.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using PreferencesTest = WorldTest;

Preferences& Store() { return Service<Preferences>(); }

TEST_F(PreferencesTest, SavedValuesReturnAndOverridesDoNot) {
    Store().SetInt("Count", 3);
    Store().SetFloat("Volume", 0.35f);
    Store().Override("Count", 9);
    Store().SetDefault("Other", 4);
    EXPECT_EQ(Store().GetInt("Count"), 9);
    EXPECT_EQ(Store().GetInt("Other", 1), 4);
    Store().Save();

    Relaunch();
    EXPECT_EQ(Store().GetInt("Count"), 3);
    EXPECT_EQ(Store().GetFloat("Volume"), 0.35f);
    EXPECT_EQ(Store().GetInt("Other", 1), 1);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideOrTheWarningSaysThatItStays) {
    const std::string damage = R"({"Count": 3, "Volume": "loud"})";
    const auto file = UserFolder.Write(Preferences::FileName, damage);
    const std::string aside = file.string() + ".damaged";
    EXPECT_EQ(Store().GetInt("Count", 1), 1);
    EXPECT_THAT(std::exchange(Logged.Warnings, {}), ElementsAre(HasSubstr("have been set aside as " + aside)));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(aside));

    // A folder that is in the way keeps the file where it is.
    std::filesystem::remove(aside);
    UserFolder.Write(std::string(Preferences::FileName) + ".damaged/obstacle", "");
    UserFolder.Write(Preferences::FileName, damage);
    Relaunch();
    EXPECT_EQ(Store().GetInt("Count", 1), 1);
    EXPECT_THAT(Logged.Warnings, ElementsAre(AllOf(HasSubstr("could not be set aside, so " + file.string() +
                                                             " is left as it was"),
                                                   Not(HasSubstr("have been set aside")))));
    EXPECT_EQ(ReadFile(file), damage);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndKeepsTheOldFile) {
    UserFolder.Write(Preferences::FileName, R"({"Count": 3})");
    UserFolder.Write(Format("{}.new/obstacle", Preferences::FileName), "");
    Store().SetInt("Count", 4);
    Store().Save();
    EXPECT_EQ(TakeErrors().size(), 1u);

    Relaunch();
    EXPECT_EQ(Store().GetInt("Count"), 3);
}

} // namespace
} // namespace engine
