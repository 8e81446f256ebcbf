/*
 * Keeps the state of a stage attempt while scenes come and go. SetLoadingTo names a target and
 * opens a loading screen, OnStageStart runs when a section begins, and OnChangeSection saves the
 * clock for the next one. Death, restart and exit all end in LeaveFor, after the shared state has
 * been cleared as far as each case needs. Lives are not part of the attempt: they sit in the story
 * record of GameData, which is read as a copy and written back.
 */
#include "game/core/flow/GameManager.h"

#include "game/core/options/Settings.h"

namespace game {
namespace {

/// Replaces the scene at the end of the frame, and forgets the assets that nothing holds now.
void LeaveFor(std::string_view scene) {
    Scenes().Load(scene);
    Resources::Current().UnloadUnused();
}

} // namespace

ENGINE_REGISTER(GameManager);

void GameManager::Register(ClassTable<GameManager>& table) {
    table.Field("GameStory", &GameManager::GameStory);
    table.Field("_PlayerData", &GameManager::_PlayerData);
    table.Field("GameState", &GameManager::GameState);
    table.Field("LoadingTo", &GameManager::LoadingTo);
    table.ReadOnly("PlayedEventLimit", &GameManager::PlayedEventLimit);
    table.ReadOnly("SaveTime", &GameManager::SaveTime);
    table.ReadOnly("FirstSectionPath", &GameManager::FirstSectionPath);
    table.ReadOnly("StorePlayerAttribute", &GameManager::StorePlayerAttribute);
    table.ReadOnly("CountTime", &GameManager::CountTime);
    table.ReadOnly("GetLifeCount", &GameManager::GetLifeCount);
}

void GameManager::PlayerData::Register(ClassTable<PlayerData>& table) {
    table.Field("score", &PlayerData::score);
    table.Field("time", &PlayerData::time);
    table.Field("rings", &PlayerData::rings);
    table.Field("maxCollectedRings", &PlayerData::maxCollectedRings);
    table.Field("checkpoint", &PlayerData::checkpoint);
}

void GameManager::PhysicsTick() {
    // Both conditions must hold, so Loading, Paused or Result stops the clock even while CountTime
    // is still true.
    if (CountTime && GameState == State::Playing) _PlayerData.time += StepLength;
}

void GameManager::SetLoadingTo(std::string_view buildScene, bool menuLoading) {
    // The target has to be stored before the screen opens, because LoadScene reads it when it
    // starts.
    LoadingTo = buildScene;
    GameState = State::Loading;
    if (Settings::Options().LoadingScreenType == 0) Scenes().Load("RetailLoadingScreen");
    else Scenes().Load(menuLoading ? "LoadingScreen" : "StageLoadingScreen");
}

// A first section without keepTime starts from zero; with keepTime it drops the carried attributes
// but keeps SaveTime and the counters. A later section keeps all of them.
void GameManager::OnStageStart(bool isFirstSection, bool keepTime) {
    if (isFirstSection) {
        DropPlayerAttributes();
        if (!keepTime) StartAttempt();
    }
    // A later section becomes the restart point only if no path is known yet, so that
    // OnStageRestart has a scene to load.
    if (isFirstSection || FirstSectionPath.empty()) SetFirstSectionPath();

    GameState = State::Playing;
    // Must follow StartAttempt, which may just have zeroed SaveTime. With a SaveTime of 83.5 the
    // clock goes on from 83.5 seconds.
    _PlayerData.time = SaveTime;
    CountTime = true;
}

void GameManager::StartAttempt() {
    SaveTime = 0;
    // Whatever was gathered before the stage began, in the section whose way led here, counts for nothing in it.
    _PlayerData.score = _PlayerData.rings = _PlayerData.maxCollectedRings = 0;
}

void GameManager::SetFirstSectionPath() { FirstSectionPath = Scenes().ActiveScene().Text(); }

void GameManager::OnChangeSection() {
    SaveTime = _PlayerData.time;
    // Only the flag is cleared; the record still holds its checkpoint data.
    if (_PlayerData.checkpoint) _PlayerData.checkpoint->Saved = false;
    ResetTimeScaleAndSoundPitch();
}

void GameManager::OnPlayerDeath() {
    DropPlayerAttributes();
    // Zero lives left still allows another try: a count of 1 drops to 0 and the section reloads,
    // while 0 drops to -1 and the game is over.
    if (TakeLife() < 0) return Exit(true);

    // The checkpoint is deliberately not among the fields reset, so it outlives the reload. The
    // time needs no reset, as OnStageStart overwrites it with SaveTime.
    _PlayerData.score = 0;
    _PlayerData.rings = 0;
    _PlayerData.maxCollectedRings = 0;
    LeaveFor(Scenes().ActiveScene().Text());
}

void GameManager::OnStageRestart(bool restartStage) {
    // Unlike a death, a restart clears the checkpoint too.
    _PlayerData = {};
    TakeLife();
    DropPlayerAttributes();
    LeaveFor(restartStage ? FirstSectionPath : Scenes().ActiveScene().Text());
}

void GameManager::Exit(bool gameOver) {
    if (gameOver) GameData::Instance()->OnGameOver();
    LeaveStage(gameOver ? "GameOver" : "MainMenu");
    // Must come after LeaveStage has set the state to Menu. While the state is Paused this call
    // does nothing, and quitting from a pause would carry the time scale into the menu.
    ResetTimeScaleAndSoundPitch();
}

void GameManager::LeaveStage(std::string_view scene) {
    DropPlayerAttributes();
    _PlayerData = {};
    GameState = State::Menu;
    // Cleared here but not on a death or restart, which is how StageEventLimiter recognises a
    // repeated try.
    PlayedEventLimit = false;
    LeaveFor(scene);
}

void GameManager::ResetTimeScaleAndSoundPitch() {
    if (GameState != State::Paused) SetTimeScale(1);
}

void GameManager::KeepPlayerAttributes(List<PlayerAttributesData> variables) {
    // Raised even for an empty list, so the variables stored earlier are handed on again.
    StorePlayerAttribute = true;
    if (!variables.empty()) StoredPlayerVars = std::move(variables);
}

void GameManager::DropPlayerAttributes() {
    StorePlayerAttribute = false;
    StoredPlayerVars.clear();
}

GameData::StoryData GameManager::GetStoryData() const { return GameData::Instance()->Varko; }

void GameManager::SetStoryData(const GameData::StoryData& storyData) {
    if (GameStory != Story::Other) GameData::Instance()->Varko = storyData;
}

int GameManager::GetLifeCount() const { return GameData::Instance()->Varko.Lives; }

void GameManager::SetGameStory(std::string_view story) { GameStory = ParseEnum<Story>(story).value_or(GameStory); }

int GameManager::TakeLife() {
    GameData::StoryData story = GetStoryData();
    --story.Lives;
    SetStoryData(story);
    // Taken from the copy: under Story::Other the record stays unchanged, yet the result is still
    // one less than it holds.
    return story.Lives;
}

} // namespace game
