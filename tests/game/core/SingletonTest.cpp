/*
 * GameManager serves as the example for the rules of singletons. One made on demand outlives scene
 * loads, while one placed in a scene dies with it and isn't replaced.
 */
#include "game/core/flow/GameManager.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using SingletonTest = WorldTest;

TEST_F(SingletonTest, IsMadeOnceAndOutlivesScenes) {
    const auto first = GameManager::Instance();
    LoadObjects("[]");
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(first->Object().GetName(), "(singleton) GameManager");
    EXPECT_THAT(Logged.Infos, ElementsAre(HasSubstr("An instance of GameManager is needed")));
}

TEST_F(SingletonTest, OnePlacedInASceneEndsWithItForGood) {
    // The row places two managers: the first becomes the instance and the second is reported as an
    // error.
    constexpr auto Placed = R"([{"name": "placed", "components": [{"type": "GameManager"}], "row": {"count": 2}}])";
    LoadObjects(Placed);
    EXPECT_EQ(GameManager::Instance()->Object().GetName(), "placed");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("never be more than 1 singleton")));

    // This load ends the first scene and its manager. Although it brings two more, Instance stays
    // empty and warns.
    LoadObjects(Placed);
    EXPECT_FALSE(GameManager::Instance());
    EXPECT_THAT(Logged.Warnings, ElementsAre(HasSubstr("already destroyed")));
}

} // namespace
} // namespace game
