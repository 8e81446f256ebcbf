#pragma once

#include "game/core/story/GameData.h"

namespace game {

/// The story record in the bytes of a save file; nothing when they are anything else.
std::optional<GameData::StoryData> ParseSaveFile(std::string_view bytes);

} // namespace game
