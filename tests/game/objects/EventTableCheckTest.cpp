#include "game/objects/events/EventTableCheck.h"
#include "engine/platform/DataCheck.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using testing::HasSubstr;

TEST(EventTableCheckTest, TheDataCheckNamesEveryReceiverThatASceneOfTheTableLacks) {
    const TemporaryFolder folder;
    // The table's section "b_vk" of the ocean stage shoots one warship.
    folder.Write("scenes/hqz_b_vk.json", R"({"objects": [{"name": "hqz_battleship02"}]})");
    // Every receiver of the desert's section is there, some of them deep in the scene.
    folder.Write("scenes/kzm_a_vk.json", R"({"objects": [
        {"name": "kzm_pillar01"}, {"name": "kzm_pillar02"}, {"name": "Deep", "children": [{"name": "kzm_pillar03"}]},
        {"name": "kzm_pillar04"}, {"name": "kzm_pillar05"}, {"name": "kzm_pillar12"}, {"name": "kzm_pillar13"},
        {"name": "kzm_pillar14", "active": false}, {"name": "common_cage01"}]})");
    // Scenes that the table does not know, or knows only for a change of section.
    folder.Write("scenes/Sound.json", R"({"objects": []})");
    folder.Write("scenes/test_a_vk.json", R"({"objects": []})");

    const LogCapture logged;
    World world({.DataFolders = {folder.Path}});
    CheckData(world, CheckStageEvents);
    ASSERT_EQ(logged.Errors.size(), 1u);
    EXPECT_THAT(logged.Errors[0], HasSubstr("scenes/hqz_b_vk.json"));
    EXPECT_THAT(logged.Errors[0], HasSubstr(R"("hqz_battleship01" (Shoot of "move"))"));
}

} // namespace
} // namespace game
