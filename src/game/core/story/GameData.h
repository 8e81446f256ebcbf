#pragma once

#include "game/core/Singleton.h"

#include <set>

namespace game {

/// Owns the story record. It is read from the save file and never written back: progress lasts for the run.
class GameData : public Singleton<GameData> {
public:
    using FlagSet = std::set<std::string, std::less<>>;

    /// Story progress. A copy has its own counts, but shares the gem list and the flag set with its source.
    struct StoryData {
        static constexpr int StartingLives = 5;
        static constexpr int LastGemId = 8;
        static constexpr int MostCount = 999; ///< of lives or medals: more than play gathers, as many as counters show

        int Lives = StartingLives;

        /// Gem ids in ascending order, 0 standing for "no gem". Never null.
        std::shared_ptr<List<int>> ObtainedGems = std::make_shared<List<int>>(1, 0);
        std::shared_ptr<FlagSet> Flags; ///< null until first used
        int StoryGoldMedals = 0;

        /// Gives an empty gem list its one entry, 0.
        void InitializeGems();
        bool HasFlag(std::string_view flag);
        void ActivateFlag(std::string_view flag);

        static void Register(ClassTable<StoryData>& table);

    private:
        FlagSet& GetFlags();
    };

    StoryData Varko; ///< the one record behind every story

    static std::filesystem::path GameDataPath();

    /// Without a readable save file the story starts afresh. After a game over the lives are reset either way.
    void LoadGameData(bool gameOver);
    void OnGameOver() { LoadGameData(true); }

    /// Marks the moments at which progress is final. Deliberately stores nothing.
    void SaveGameData() {}

    void OnCreated() override { LoadGameData(false); }
    static void Register(ClassTable<GameData>& table);
};

} // namespace game
