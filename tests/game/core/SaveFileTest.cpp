/*
 * Saved stories are checked along two paths. One writes GameData.bin into the user folder and asks
 * the GameManager singleton for the story that came of it; the other hands the bytes from
 * SaveFileSample straight to ParseSaveFile. Along the first path the file must be in place before
 * the manager is made, so later rounds call Relaunch after changing it. Between them the tests fix
 * what counts as a sound file, and that an unsound one gives a fresh story instead of a failure.
 */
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
    // The outermost Box has id 1, so the ids added here start at 2: a depth of 100,000 adds 99,999
    // objects, and a depth of 1 adds none.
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

    // The medals are changed on a local story, so they reach the game through SetStoryData and not
    // before.
    story.ActivateFlag("credits_played");
    story.StoryGoldMedals = 4;
    game->SetStoryData(story);
    GameData::Instance()->SaveGameData();
    EXPECT_TRUE(game->GetStoryData().HasFlag("credits_played"));
    // Saving leaves GameData.bin as it was, byte for byte. The return to the file's values below
    // depends on that.
    EXPECT_EQ(ReadFile(file), bytes);

    game->Exit(true);
    // Lives come back as the 5 of a new game, not the 2 in the file, while medals and flags are
    // those of the file again.
    EXPECT_EQ(game->GetLifeCount(), 5);
    EXPECT_EQ(game->GetStoryData().StoryGoldMedals, 1);
    EXPECT_FALSE(game->GetStoryData().HasFlag("credits_played"));
}

TEST_F(SaveFileTest, ABrokenFileCountsAsMissingWithAWarningThatNamesIt) {
    // The fixed seed makes the noise the same in each run, so a failure can be repeated.
    RandomGenerator dice(14);
    std::string noise(3000, ' ');
    for (char& byte : noise) byte = static_cast<char>(dice.Range(0, 256));
    for (const std::string& bytes : {SaveFileSample{.GemCount = 99}.Bytes(), noise, std::string("a link to itself")}) {
        const auto file = UserFolder.Write("GameData.bin", bytes);
        if (bytes.starts_with("a link")) {
            // A link whose target is its own name can't be resolved, so opening it fails although
            // the folder lists it. The plain file has to go first, because create_symlink refuses
            // a path that exists.
            std::filesystem::remove(file);
            std::filesystem::create_symlink(file.filename(), file);
        }
        Relaunch();
        auto story = GameManager::Instance()->GetStoryData();
        EXPECT_EQ(story.Lives, 5);
        EXPECT_THAT(*story.ObtainedGems, ElementsAre(0));
        EXPECT_FALSE(story.HasFlag("hqz_vk"));
        // Taking the warnings out empties the log, so each round has to produce exactly one of its
        // own.
        EXPECT_THAT(std::exchange(Logged.Warnings, {}),
                    ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("as if there were none"))));
    }
    // No file, or an empty one, is a story never saved.
    for (const bool isEmpty : {true, false}) {
        // The last round above left the link to itself here. Removing it deletes the link without
        // following it, which clears the way for the empty file.
        std::filesystem::remove(UserFolder.Path / "GameData.bin");
        if (isEmpty) UserFolder.Write("GameData.bin", "");
        else std::filesystem::remove(UserFolder.Path / "GameData.bin");
        Relaunch();
        EXPECT_EQ(GameManager::Instance()->GetLifeCount(), 5);
        EXPECT_THAT(Logged.Warnings, testing::IsEmpty());
    }
}

TEST_F(SaveFileTest, TakesTheLimitsOfWhatPlayCanMake) {
    // Both ends of the range 0 to 999 are accepted, and so are all nine gems at once; the refusals
    // below begin one step further, at -1, 1000 and gem 9.
    for (const int count : {0, 999}) {
        const auto story = ParseSaveFile(
            SaveFileSample{.Lives = count, .Gems = {0, 1, 2, 3, 4, 5, 6, 7, 8}, .GemCount = 9, .Medals = count}
                .Bytes());
        // The lines below look inside the optional, so a refusal has to end the test here.
        ASSERT_TRUE(story) << count;
        EXPECT_EQ(story->Lives, count);
        EXPECT_EQ(story->StoryGoldMedals, count);
        EXPECT_THAT(*story->ObtainedGems, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    }
}

TEST_F(SaveFileTest, RefusesWhatIsNotASoundSaveFile) {
    // Except for the nested stream, each row is the sample that is otherwise accepted, altered
    // just enough to show the named fault. The 16,000 equal gems come with a matching GemCount, so
    // their repetition is at fault and not the size. Values far outside a range stand beside the
    // nearest wrong ones, for code that would use them as an index or a shift before checking
    // them.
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
        {"a gem below the first", SaveFileSample{.Gems = {-1, 0, 8}}.Bytes()},
        {"a gem beyond the last", SaveFileSample{.Gems = {0, 8, 9}}.Bytes()},
        {"a gem far beyond the last", SaveFileSample{.Gems = {0, 1 << 30, 8}}.Bytes()},
        {"one gem many times", SaveFileSample{.Gems = std::vector(16'000, 3), .GemCount = 16'000}.Bytes()},
        {"a gem twice", SaveFileSample{.Gems = {0, 3, 3}}.Bytes()},
        {"lives below none", SaveFileSample{.Lives = -1}.Bytes()},
        {"lives far below none", SaveFileSample{.Lives = -1'000'000'000}.Bytes()},
        {"more lives than play gives", SaveFileSample{.Lives = 1000}.Bytes()},
        {"medals below none", SaveFileSample{.Medals = -1'000'000'000}.Bytes()},
        {"more medals than play gives", SaveFileSample{.Medals = 1000}.Bytes()},
    };
    for (const auto& [fault, bytes] : cases) EXPECT_FALSE(ParseSaveFile(bytes)) << fault;

    // A file cut off at any point is refused, from the empty string to one that lacks just its
    // last byte. The complete stream is left out of the loop because it is sound.
    const std::string whole = SaveFileSample().Bytes();
    for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(ParseSaveFile(whole.substr(0, size))) << size;
}

} // namespace
} // namespace game
