#include "game/core/story/GameData.h"

#include "game/core/story/Nrbf.h"
#include "game/core/story/SaveFile.h"

namespace game {
namespace {

/// None when there is no story, or none that can be read. Only the second is worth a word: no file, or an empty one,
/// is a story that was never saved.
std::optional<GameData::StoryData> LoadSaveFile(const std::filesystem::path& file) {
    std::error_code problem;
    if (file.empty()) return std::nullopt;
    if (!std::filesystem::exists(file, problem)) {
        // Such as a link that leads to itself, or a folder that may not be searched.
        if (problem) {
            LogWarning("The save file {} cannot be read ({}), so the game goes on as if there were none", file.string(),
                       problem.message());
        }
        return std::nullopt;
    }

    // Only a regular file has a size, which also keeps devices and pipes from being read without end.
    const auto size = std::filesystem::file_size(file, problem);
    if (!problem && size == 0) return std::nullopt;
    const auto bytes = !problem && size <= nrbf::MaxStreamBytes ? ReadFile(file) : std::nullopt;
    auto story = bytes ? ParseSaveFile(*bytes) : std::nullopt;
    if (!story) LogWarning("The save file {} was not understood, so the game goes on as if there were none", file.string());
    return story;
}

} // namespace

ENGINE_REGISTER(GameData);

void GameData::Register(ClassTable<GameData>& table) { table.ReadOnly("Varko", &GameData::Varko); }

void GameData::StoryData::Register(ClassTable<StoryData>& table) {
    table.ReadOnly("Lives", &StoryData::Lives);
    table.ReadOnly("ObtainedGems", [](const StoryData& story) { return *story.ObtainedGems; });
    table.ReadOnly("Flags", [](const StoryData& story) {
        return story.Flags ? List<std::string>(story.Flags->begin(), story.Flags->end()) : List<std::string>();
    });
    table.ReadOnly("StoryGoldMedals", &StoryData::StoryGoldMedals);
}

std::filesystem::path GameData::GameDataPath() {
    const std::filesystem::path& folder = World::Current().Options.UserFolder;
    return folder.empty() ? folder : folder / "GameData.bin";
}

void GameData::LoadGameData(bool gameOver) {
    Varko = LoadSaveFile(GameDataPath()).value_or(StoryData());
    Varko.InitializeGems();
    if (gameOver) Varko.Lives = StoryData::StartingLives;
}

void GameData::StoryData::InitializeGems() {
    if (ObtainedGems->empty()) ObtainedGems->push_back(0);
}

bool GameData::StoryData::HasFlag(std::string_view flag) {
    const bool exists = GetFlags().contains(flag);
    LogInfo("GameData (HasFlag): Flag named '{}' {}...", flag,
            exists ? "exists, returning true" : "does not exist, returning false");
    return exists;
}

void GameData::StoryData::ActivateFlag(std::string_view flag) {
    LogInfo("GameData (ActivateFlag): Added '{}' to hash set list.", flag);
    GetFlags().emplace(flag);
}

GameData::FlagSet& GameData::StoryData::GetFlags() {
    if (!Flags) {
        LogInfo("GameData (GetFlags): Flags hash set is null, creating new list...");
        Flags = std::make_shared<FlagSet>();
    }
    return *Flags;
}

} // namespace game
