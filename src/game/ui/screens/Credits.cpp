#include "game/ui/screens/Credits.h"

#include "game/core/flow/GameManager.h"
#include "game/ui/screens/StoryProgress.h"

namespace game {

void Credits::OnStarted() {
    GameManager& game = *GameManager::Instance();
    GameData::StoryData story = game.GetStoryData();
    StoryProgress::RecordCredits(story);
    game.SetStoryData(story);
    GameData::Instance()->SaveGameData();
}

ENGINE_REGISTER(Credits);

} // namespace game
