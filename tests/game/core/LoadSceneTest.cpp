/*
 * Follows the loading screen from opening, through the arrival of the target scene, to its own
 * removal. Open writes an empty target scene, sets the screen type and starts the load;
 * ExpectArrival then waits for the scene and for the screen to go. In between, the tests check the
 * picture, mission line and tips, which depend on the target's name and the connected pads. The
 * last test uses the game's own stages and watches every frame for overlapping messages.
 */
#include "game/core/loading/LoadScene.h"
#include "engine/input/Input.h"
#include "game/core/flow/GameManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "game/ui/hud/MessageBox.h"
#include "tests/support/WorldTest.h"

namespace game {
namespace {

class LoadSceneTest : public WorldTest {
public:
    /// Opens the loading screen on the way to an empty scene of that name.
    Ref<LoadScene> Open(std::string_view target, int screenType = 0, bool menuLoading = false) {
        // The scene holds no objects, so its name alone has to decide what the screen shows.
        ExtraData.Write(Format("scenes/{}.json", target), R"({"objects": []})");
        // The type must be set before the load starts, as the screen is already open one frame
        // later.
        Settings::Options().LoadingScreenType = screenType;
        GameManager::Instance()->SetLoadingTo(target, menuLoading);
        RunFrames(1);
        return FindComponent<LoadScene>();
    }

    // The handle turns false when its component is destroyed. The screen must therefore outlive
    // the scene change and then disappear within four seconds.
    void ExpectArrival(Ref<LoadScene> screen, Name target) {
        EXPECT_TRUE(RunUntil([&] { return Scenes().ActiveScene() == target; }, 1));
        EXPECT_TRUE(screen) << "it closes over the new scene";
        EXPECT_TRUE(RunUntil([&] { return !screen; }, 4));
    }
};

TEST_F(LoadSceneTest, TheDefaultScreenShowsPictureMissionAndTip) {
    const auto screen = Open("kzm_b_vk");
    // The picture goes by the part of the scene's name before the first underscore.
    EXPECT_EQ(screen->ImagesHolders[0]->Sprite->SpriteName, "kzm");
    EXPECT_EQ(screen->StageMission->Text, "Carry Princess Ilvane out of the ruins!");
    // Any tip from the set will do, so the check is for membership and not for a certain sprite.
    EXPECT_TRUE(screen->PrincessTips_360.Contains(screen->TipsHolder->Sprite));
    ExpectArrival(screen, "kzm_b_vk");
}

TEST_F(LoadSceneTest, TheFirstKnownPadPicksTheTips) {
    const std::string shapes = "Wireless Controller", letters = "Controller (XBOX 360 For Windows)";
    for (const bool shapesFirst : {true, false}) {
        // An empty name and an unknown pad come first and must be passed over. Swapping the two
        // known pads shows that order decides, not a fixed preference.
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
    // A menu has no mission, so the line must be empty rather than missing, with either screen
    // type.
    for (const auto& [type, menuLoading] : {std::pair{0, true}, {1, true}, {1, false}}) {
        const auto screen = Open("MainMenu", type, menuLoading);
        EXPECT_EQ(screen->StageMission->Text, "");
        ExpectArrival(screen, "MainMenu");
    }
}

TEST_F(LoadSceneTest, ALoadThatStallsIsForcedAfterTenSeconds) {
    const auto screen = Open("hqz_a_vk");
    Scenes().LoadInBackground("hqz_a_vk")->AllowActivation = false;
    // At 9.8 seconds the held load must still be waiting. ExpectArrival allows one more second,
    // which brackets the ten-second limit.
    RunSeconds(9.8f);
    EXPECT_EQ(Scenes().ActiveScene(), "RetailLoadingScreen");
    ExpectArrival(screen, "hqz_a_vk");
}

/// What can be read over the stage: the loading screen's notes while they show, and the HUD's boxes once the
/// loading screen's cover no longer hides them.
int ReadableMessages() {
    // An object that doesn't exist counts as fully transparent, so a cover that has been removed
    // hides nothing.
    const auto alphaOf = [](std::string_view name) {
        const auto found = FindObject(name);
        return found ? found->GetComponent<CanvasGroup>()->Alpha : 0.0f;
    };
    int count = alphaOf("Loading Screen/Notes") > 0.05f ? 1 : 0;
    if (alphaOf("Loading Screen/Cover") < 0.95f) {
        for (const auto& box : FindComponents<MessageBox>()) count += box->Object().IsActive() ? 1 : 0;
    }
    return count;
}

TEST_F(LoadSceneTest, OverAStageThePlayerReadsOneMessageAtATime) {
    // The ocean's second section opens with a hint; the proving ground with none.
    for (const auto& [scene, hasHint] : {std::pair<std::string_view, bool>{"hqz_b_vk", true}, {"test_a_vk", false}}) {
        GameManager::Instance()->SetLoadingTo(scene, false);
        RunFrames(1);
        int most = 0;
        bool sawNotes = false;
        // A value of -1 means the moment hasn't come yet; the conditions below record only the
        // first time each occurs.
        float arrival = -1, notesGone = -1;
        ASSERT_TRUE(RunUntil(
            [&] {
                most = Max(most, ReadableMessages());
                const auto notes = FindObject("Loading Screen/Notes");
                // Without this the limit on messages would also pass if the notes never appeared.
                sawNotes |= notes != nullptr;
                if (arrival < 0 && Scenes().ActiveScene() == scene) arrival = Now();
                // Only counted from the arrival on, and satisfied both by notes that have faded to
                // 0 and by notes already destroyed.
                if (notesGone < 0 && arrival >= 0 && (!notes || notes->GetComponent<CanvasGroup>()->Alpha == 0)) {
                    notesGone = Now();
                }
                return arrival >= 0 && !FindComponent<LoadScene>();
            },
            4))
            << scene;
        EXPECT_TRUE(sawNotes) << scene;
        EXPECT_LE(most, 1) << scene;
        EXPECT_LT(notesGone - arrival, 1) << scene << ": the mission line leaves with the screen's cover";
        RunFrames(2);
        EXPECT_EQ(ReadableMessages(), hasHint ? 1 : 0) << scene << ": the hint shows once the screen has gone";
    }
}

} // namespace
} // namespace game
