#pragma once

#include "game/core/story/GameData.h"

namespace game {

/// What the name of a stage section says: "hqz_a_vk" is stage "hqz", played by character "vk".
struct StageCodes {
    std::string Stage, Character; ///< empty where the name has no such part
    bool IsTest = false;

    static StageCodes Of(std::string_view scene);

    /// Such as "hqz_vk". The flag of the clear is this and "_clear".
    std::string MedalFlag() const { return Stage + "_" + Character; }
};

/// What finishing stages does to the story record, and where the game goes from there.
namespace StoryProgress {

/// Marks a stage as cleared, and the story once all are. Returns the scene that comes next.
std::string_view RecordClear(GameData::StoryData& story, const StageCodes& stage, bool hasTopRank);

bool HasEveryMedal(GameData::StoryData& story);

/// The credits, once the story is cleared and until they have been seen; else the main menu.
std::string_view SceneAfterClear(GameData::StoryData& story);
void RecordCredits(GameData::StoryData& story);

} // namespace StoryProgress
} // namespace game
