/*
 * Splits scene names into codes and records clears, medals and the credits as flags in the story
 * record. The flags are built from those codes, so scene names and `MedalFlags` must agree, or the
 * story never counts as cleared. `Grant` reports whether a flag is new, which keeps repeats from
 * counting twice.
 */
#include "game/core/story/StoryProgress.h"

#include "game/core/helpers/Helper.h"

namespace game {

StageCodes StageCodes::Of(std::string_view scene) {
    // A scene of two parts, such as a character's own proving ground "test_um", has no section.
    const std::string_view character = Helper::NamePart(scene, 2);
    // "test_um" has no third part, so its second, "um", becomes the character.
    return {.Stage = std::string(Helper::NamePart(scene, 0)),
            .Character = std::string(character.empty() ? Helper::NamePart(scene, 1) : character),
            .IsTest = scene.find("test") != scene.npos};
}

namespace StoryProgress {
namespace {

constexpr std::array MedalFlags{"hqz_vk", "kzm_vk", "rqf_vk", "gvt_vk", "ypd_vk",
                                "nzx_vk", "zlw_vk", "mjb_vk", "uxe_vk", "hqz_pm"};
constexpr std::string_view AllClear = "stg_all_clear";
constexpr std::string_view CreditsPlayed = "credits_played";

bool HasForEveryStage(GameData::StoryData& story, std::string_view suffix) {
    // The lambda takes its flag as a string by value, so appending the suffix leaves the list
    // alone.
    return std::ranges::all_of(MedalFlags, [&](std::string flag) { return story.HasFlag(flag.append(suffix)); });
}

/// Says whether the flag is new.
bool Grant(GameData::StoryData& story, std::string_view flag) {
    if (story.HasFlag(flag)) return false;
    story.ActivateFlag(flag);
    return true;
}

} // namespace

std::string_view RecordClear(GameData::StoryData& story, const StageCodes& stage, bool hasTopRank) {
    if (!stage.IsTest) Grant(story, stage.MedalFlag() + "_clear");
    // This must follow the stage's own flag and precede `SceneAfterClear`, so that the last clear
    // leads straight to the credits.
    if (HasForEveryStage(story, "_clear")) Grant(story, AllClear);

    if (hasTopRank && stage.IsTest) return "MainMenu";
    // `Grant` runs only for a top rank, and a medal already held falls through here, so each adds
    // to the count once.
    if (!hasTopRank || !Grant(story, stage.MedalFlag())) return SceneAfterClear(story);
    ++story.StoryGoldMedals;
    return "GoldMedalScreen";
}

bool HasEveryMedal(GameData::StoryData& story) { return HasForEveryStage(story, ""); }

std::string_view SceneAfterClear(GameData::StoryData& story) {
    return story.HasFlag(AllClear) && !story.HasFlag(CreditsPlayed) ? "Credits" : "MainMenu";
}

void RecordCredits(GameData::StoryData& story) { Grant(story, CreditsPlayed); }

} // namespace StoryProgress
} // namespace game
