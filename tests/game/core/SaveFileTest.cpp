#include "game/core/story/SaveFile.h"
#include "game/core/flow/GameManager.h"
#include "tests/support/SaveFileSample.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using SaveFileTest = WorldTest;

/// An otherwise sound stream whose root holds this many objects, each written inside the one before.
std::string Nested(int depth) {
    NrbfWriter out;
    out.Header().Class(4, 1, "Box", {"inner"}).Raw({2});
    for (int id = 2; id <= depth; ++id) out.Raw({1}).Int(id).Int(1);
    return out.Raw({10, 11}).Bytes;
}

TEST_F(SaveFileTest, StartsFromTheFileAndReturnsToItAfterAGameOver) {
    const std::string bytes = SaveFileSample().Bytes();
    const auto file = UserFolder.Write("GameData.bin", bytes);
    const auto game = GameManager::Instance();

    auto story = game->GetStoryData();
    EXPECT_EQ(story.Lives, 2);
    EXPECT_THAT(*story.ObtainedGems, ElementsAre(0, 3, 8));
    EXPECT_THAT(*story.Flags, ElementsAre("hqz_vk", "hqz_vk_clear"));
    EXPECT_EQ(story.StoryGoldMedals, 1);

    story.ActivateFlag("credits_played");
    story.StoryGoldMedals = 4;
    game->SetStoryData(story);
    GameData::Instance()->SaveGameData();
    EXPECT_TRUE(game->GetStoryData().HasFlag("credits_played"));
    EXPECT_EQ(ReadFile(file), bytes);

    game->Exit(true);
    EXPECT_EQ(game->GetLifeCount(), 5);
    EXPECT_EQ(game->GetStoryData().StoryGoldMedals, 1);
    EXPECT_FALSE(game->GetStoryData().HasFlag("credits_played"));
}

TEST_F(SaveFileTest, ABrokenFileCountsAsMissingWithAWarningThatNamesIt) {
    RandomGenerator dice(14);
    std::string noise(3000, ' ');
    for (char& byte : noise) byte = static_cast<char>(dice.Range(0, 256));
    for (const std::string& bytes : {SaveFileSample{.GemCount = 99}.Bytes(), noise}) {
        const auto file = UserFolder.Write("GameData.bin", bytes);
        Relaunch();
        auto story = GameManager::Instance()->GetStoryData();
        EXPECT_EQ(story.Lives, 5);
        EXPECT_THAT(*story.ObtainedGems, ElementsAre(0));
        EXPECT_FALSE(story.HasFlag("hqz_vk"));
        EXPECT_THAT(std::exchange(Logged.Warnings, {}),
                    ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("was not understood"))));
    }
    // No file, or an empty one, is a story never saved.
    for (const bool isEmpty : {true, false}) {
        if (isEmpty) UserFolder.Write("GameData.bin", "");
        else std::filesystem::remove(UserFolder.Path / "GameData.bin");
        Relaunch();
        EXPECT_EQ(GameManager::Instance()->GetLifeCount(), 5);
        EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
    }
}

TEST_F(SaveFileTest, DropsGemsThatDoNotExist) {
    const auto story = ParseSaveFile(SaveFileSample{.Gems = {-1, 0, 8, 9, 1 << 30}, .GemCount = 5}.Bytes());
    ASSERT_TRUE(story);
    EXPECT_THAT(*story->ObtainedGems, ElementsAre(0, 8));
}

TEST_F(SaveFileTest, RefusesWhatIsNotASoundSaveFile) {
    const std::pair<const char*, std::string> cases[] = {
        {"another root class", SaveFileSample{.RootClass = "Process"}.Bytes()},
        {"gems in another class", SaveFileSample{.ListClass = "System.Diagnostics.Process"}.Bytes()},
        {"gems in a list of texts", SaveFileSample{.ListClass = "List`1[[System.String, mscorlib]]"}.Bytes()},
        {"gems in a list of a longer name", SaveFileSample{.ListClass = "List`1[[Int32Ex]]"}.Bytes()},
        {"flags in another class", SaveFileSample{.SetClass = "SortedSet`1[[String]]"}.Bytes()},
        {"a size beyond the array", SaveFileSample{.GemCount = 5}.Bytes()},
        {"a negative size", SaveFileSample{.GemCount = -1}.Bytes()},
        {"a huge array", SaveFileSample{.GemArrayLength = 0x7FFFFFFF}.Bytes()},
        {"a negative array", SaveFileSample{.GemArrayLength = -4}.Bytes()},
        {"a reference to nothing", SaveFileSample{.GemArrayId = 77}.Bytes()},
        {"a list that holds itself", SaveFileSample{.GemArrayId = 4}.Bytes()},
        {"texts for gems", SaveFileSample{.GemCount = 2, .GemArrayId = 8}.Bytes()},
        {"a very long flag", SaveFileSample{.Flags = {std::string(5000, 'x')}}.Bytes()},
        {"nesting that would overflow the stack", Nested(100'000)},
    };
    for (const auto& [fault, bytes] : cases) EXPECT_FALSE(ParseSaveFile(bytes)) << fault;

    const std::string whole = SaveFileSample().Bytes();
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(ParseSaveFile(whole.substr(0, size))) << size;
}

} // namespace
} // namespace game
