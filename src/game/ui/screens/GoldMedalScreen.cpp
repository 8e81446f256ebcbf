/*
 * Shows one of two reward texts, depending on whether every medal is held, and works out the next
 * scene from the same story data. A confirm or start press then only triggers the closing
 * animation, which in turn calls `GoToLoadingScreen` to load that scene.
 */
#include "game/ui/screens/GoldMedalScreen.h"

#include "game/core/flow/GameManager.h"
#include "game/core/story/StoryProgress.h"
#include "game/ui/MenuInput.h"

namespace game {
namespace {

constexpr float PresentationTime = 3.3f; ///< seconds in which no button counts

} // namespace

ENGINE_REGISTER(GoldMedalScreen);

void GoldMedalScreen::Register(ClassTable<GoldMedalScreen>& table) {
    table.Base<UIBase>();
    table.Field("Animator", &GoldMedalScreen::Animator);
    table.Field("RewardTexts", &GoldMedalScreen::RewardTexts);
    table.ReadOnly("NextScene", &GoldMedalScreen::NextScene);
    table.ReadOnly("CloseWindow", &GoldMedalScreen::CloseWindow);
    table.Method("GoToLoadingScreen", &GoldMedalScreen::GoToLoadingScreen);
}

void GoldMedalScreen::OnStarted() {
    GameData::StoryData story = GameManager::Instance()->GetStoryData();
    RewardTexts[StoryProgress::HasEveryMedal(story) ? 1 : 0]->SetEnabled(true);
    NextScene = StoryProgress::SceneAfterClear(story);
    StartTime = Now();
}

void GoldMedalScreen::FrameTick() {
    const bool isPressed = MenuInput::Confirm() || MenuInput::Start();
    // Presses within the first 3.3 seconds are dropped, not remembered. `CloseWindow` keeps a
    // second press from triggering the animation again.
    if (!isPressed || CloseWindow || Since(StartTime) <= PresentationTime) return;
    CloseWindow = true;
    Animator->SetTrigger("On Close");
}

} // namespace game
