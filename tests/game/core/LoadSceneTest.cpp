#include "game/core/loading/LoadScene.h"
#include "engine/input/Input.h"
#include "game/core/flow/GameManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

class LoadSceneTest : public WorldTest {
public:
    /// Opens the loading screen on the way to an empty scene of that name.
    Ref<LoadScene> Open(std::string_view target, int screenType = 0, bool menuLoading = false) {
        ExtraData.Write(Format("scenes/{}.json", target), R"({"objects": []})");
        Settings::Options().LoadingScreenType = screenType;
        GameManager::Instance()->SetLoadingTo(target, menuLoading);
        RunFrames(1);
        return FindComponent<LoadScene>();
    }

    void ExpectArrival(Ref<LoadScene> screen, Name target) {
        EXPECT_TRUE(RunUntil([&] { return Scenes().ActiveScene() == target; }, 1));
        EXPECT_TRUE(screen) << "it closes over the new scene";
        EXPECT_TRUE(RunUntil([&] { return !screen; }, 4));
    }
};

TEST_F(LoadSceneTest, TheDefaultScreenShowsPictureMissionAndTip) {
    const auto screen = Open("kzm_b_vk");
    EXPECT_EQ(screen->ImagesHolders[0]->Sprite->SpriteName, "kzm");
    EXPECT_EQ(screen->StageMission->Text, "Carry Princess Ilvane out of the ruins!");
    EXPECT_TRUE(screen->PrincessTips_360.Contains(screen->TipsHolder->Sprite));
    ExpectArrival(screen, "kzm_b_vk");
}

TEST_F(LoadSceneTest, TheFirstKnownPadPicksTheTips) {
    const std::string shapes = "Wireless Controller", letters = "Controller (XBOX 360 For Windows)";
    for (const bool shapesFirst : {true, false}) {
        Inputs().PadNames = {"", "USB Joystick", shapesFirst ? shapes : letters, shapesFirst ? letters : shapes};
        GameInput::Instance();
        const auto screen = Open("hqz_a_pm");
        EXPECT_EQ(screen->TipsHolder->Sprite, (shapesFirst ? screen->PemmoTips_PS3 : screen->PemmoTips_360)[0]);
        EXPECT_THAT(screen->StageMission->Text, testing::StartsWith("Fly across"));
        ExpectArrival(screen, "hqz_a_pm");
    }
}

TEST_F(LoadSceneTest, TheTitleCardNamesTheStageInCapitals) {
    const auto screen = Open("rqf_a_vk", 1);
    EXPECT_TRUE(FindObject("rqf_name"));
    EXPECT_FALSE(FindObject("hqz_name"));
    EXPECT_EQ(screen->StageMission->Text, "RIDE THE SLOPES DOWN TO THE OUTPOST!");
    ExpectArrival(screen, "rqf_a_vk");
}

TEST_F(LoadSceneTest, EveryScreenLoadsASceneThatIsNoStage) {
    for (const auto& [type, menuLoading] : {std::pair{0, true}, {1, true}, {1, false}}) {
        const auto screen = Open("MainMenu", type, menuLoading);
        EXPECT_EQ(screen->StageMission->Text, "");
        ExpectArrival(screen, "MainMenu");
    }
}

TEST_F(LoadSceneTest, ALoadThatStallsIsForcedAfterTenSeconds) {
    const auto screen = Open("hqz_a_vk");
    Scenes().LoadInBackground("hqz_a_vk")->AllowActivation = false;
    RunSeconds(9.8f);
    EXPECT_EQ(Scenes().ActiveScene(), "RetailLoadingScreen");
    ExpectArrival(screen, "hqz_a_vk");
}

} // namespace
} // namespace game
