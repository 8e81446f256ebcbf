#pragma once

#include "game/core/flow/CheckpointData.h"
#include "game/core/flow/PlayerAttributesData.h"
#include "game/core/story/GameData.h"

namespace game {

/// The game in progress: the running stage attempt, and the flow from scene to scene.
class GameManager : public Singleton<GameManager> {
public:
    ENGINE_NESTED_ENUM(State, Menu, Loading, Playing, Paused, Result)
    ENGINE_NESTED_ENUM(Story, Varko, Umbrek, Quellis, Last, Other)

    /// One attempt at a stage.
    struct PlayerData {
        int score = 0;
        float time = 0; ///< seconds
        int rings = 0;
        int maxCollectedRings = 0; ///< the most rings held so far, against which extra lives are measured
        std::optional<CheckpointData> checkpoint;

        static void Register(ClassTable<PlayerData>& table);
    };

    Story GameStory = Story::Varko;
    PlayerData _PlayerData;
    State GameState = State::Menu;
    bool PlayedEventLimit = false; ///< a one-time event has run during this visit to the stage
    float SaveTime = 0;            ///< the attempt time from which the next section or respawn starts
    std::string FirstSectionPath;  ///< the scene from which the stage starts over
    std::string LoadingTo;         ///< the scene that the next loading screen opens
    List<PlayerAttributesData> StoredPlayerVars;
    bool StorePlayerAttribute = false; ///< the next player to spawn takes `StoredPlayerVars`
    bool CountTime = false;            ///< the attempt clock runs

    static bool IsPaused() { return Instance()->GameState == State::Paused; }

    // Flow

    /// Opens a scene through a loading screen. `menuLoading` picks the plain screen over the stage's title card.
    void SetLoadingTo(std::string_view buildScene, bool menuLoading);

    /// Starts the clock of a section. `keepTime` is for a respawn at a checkpoint.
    void OnStageStart(bool isFirstSection, bool keepTime);
    void OnChangeSection();

    /// Takes a life, then reloads the section or ends the game.
    void OnPlayerDeath();

    /// Takes a life, then starts over from the stage's first section or from this one.
    void OnStageRestart(bool restartStage);
    void Exit(bool gameOver);

    /// Forgets the attempt, and opens a scene of the front end.
    void LeaveStage(std::string_view scene);

    /// Ends any slow motion, unless the game is paused.
    void ResetTimeScaleAndSoundPitch();

    // Variables carried into the next section

    /// An empty list keeps what is stored already.
    void KeepPlayerAttributes(List<PlayerAttributesData> variables);
    void DropPlayerAttributes();

    // The story record. Change a copy and write it back.

    GameData::StoryData GetStoryData() const;
    void SetStoryData(const GameData::StoryData& storyData);

    /// Every story shares one record.
    GameData::StoryData GetStringStoryData(std::string_view /*story*/) const { return GetStoryData(); }
    int GetLifeCount() const;

    /// A name that is no story changes nothing.
    void SetGameStory(std::string_view story);
    std::string_view GetGameStory() const { return EnumName(GameStory); }

    void PhysicsTick() override;
    static void Register(ClassTable<GameManager>& table);

private:
    void SetFirstSectionPath();
    /// A stage's first section begun afresh, not at a saved checkpoint: the clock and the counters start from nothing.
    void StartAttempt();

    /// The lives left afterwards.
    int TakeLife();
};

/// The rings, score, time and checkpoint of the stage attempt in progress.
inline GameManager::PlayerData& Attempt() { return GameManager::Instance()->_PlayerData; }

} // namespace game
