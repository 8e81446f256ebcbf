/*
 * Marks the credits in a copy of the story data, then stores the copy back before saving, so that
 * the save includes the mark.
 */
#include "game/ui/screens/Credits.h"

#include "game/core/flow/GameManager.h"
#include "game/core/story/StoryProgress.h"

namespace game {

ENGINE_REGISTER(Credits);

void Credits::OnStarted() {
    GameManager& game = *GameManager::Instance();
    GameData::StoryData story = game.GetStoryData();
    StoryProgress::RecordCredits(story);
    game.SetStoryData(story);
    GameData::Instance()->SaveGameData();
}

} // namespace game
