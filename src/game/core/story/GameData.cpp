#include "game/core/story/GameData.h"

#include "game/core/story/Nrbf.h"
#include "game/core/story/SaveFile.h"

namespace game {
namespace {

std::optional<GameData::StoryData> LoadSaveFile(const std::filesystem::path& file) {
    // Only a regular file has a size, which also keeps devices and pipes from being read without end.
    std::error_code problem;
    const auto size = std::filesystem::file_size(file, problem);
    if (problem || size > nrbf::MaxStreamBytes) return std::nullopt;

    const auto bytes = ReadFile(file);
    return bytes ? ParseSaveFile(*bytes) : std::nullopt;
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
