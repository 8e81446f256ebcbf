#include "engine/platform/Preferences.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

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

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    const auto file = UserFolder.Write(Preferences::FileName, R"({"Count": 3, "Volume": "loud"})");
    EXPECT_EQ(Store().GetInt("Count", 1), 1);
    EXPECT_EQ(Logged.Warnings.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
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
