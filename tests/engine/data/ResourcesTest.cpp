/*
 * Looks files up through a list of root folders, made on disk for the test, and checks which one
 * wins, what is refused and how much a lookup allocates.
 */
#include "engine/data/Resources.h"
#include "tests/support/Allocations.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

TEST(ResourcesTest, FindsAFileInTheFirstFolderThatHoldsItAndNothingOutside) {
    const TemporaryFolder root;
    const auto first = root.Path / "first", second = root.Path / "second";
    root.Write("first/shaders/Lit.frag", "mine");
    root.Write("second/shaders/Lit.frag", "hidden");
    root.Write("second/sound/voice/line.ogg", "");
    // A folder with a file's name must not be taken for a file.
    std::filesystem::create_directories(second / "sound/voice/folder.ogg");
    const auto secret = root.Write("secret.txt", "");
    // The order counts: the first folder's shader hides the second's.
    const Resources resources({first, second});

    EXPECT_EQ(resources.FindFile("shaders/Lit.frag"), first / "shaders/Lit.frag");
    EXPECT_EQ(resources.FindFile("sound/voice/line.ogg"), second / "sound/voice/line.ogg");
    for (const std::string_view missing : {"sound/voice/folder.ogg", "shaders/Unlit.frag", "", "shaders/"}) {
        EXPECT_FALSE(resources.FindFile(missing)) << missing;
    }
    // Paths that climb out, an absolute one, and one with a null character inside. The length of
    // 18 keeps that null and the x after it; cut at the null, the path would name a real file.
    const std::string outside[] = {"../secret.txt", "shaders/../../secret.txt", "sound/..", secret.string(),
                                   std::string("shaders/Lit.frag\0x", 18)};
    for (const std::string& path : outside) EXPECT_FALSE(resources.FindFile(path)) << path;
}

// A voice line is looked for when it first plays.
TEST(ResourcesTest, FindingAFileAllocatesOnlyThePathThatItReturns) {
    const TemporaryFolder root;
    root.Write("second/resources/sound/voice/en/line.ogg", "");
    // The file is in the second folder, so the miss in the first is counted too.
    const Resources resources({root.Path / "first", root.Path / "second"});
    std::optional<std::filesystem::path> found;
    const auto find = [&] { found = resources.FindResource("sound/voice/en/line", ".ogg"); };
    // The relative path, and the found one: its text and the list of its parts.
    EXPECT_LE(CountAllocations(find), 3);
    EXPECT_TRUE(found);
}

} // namespace
} // namespace engine
