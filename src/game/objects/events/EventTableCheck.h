#pragma once

#include "game/Engine.h"

#include <span>

namespace game {

/// For the data check: throws a `DataError` that lists every send of the scene's part of the event table whose
/// receiver the scene lacks. Scenes without a part of their own pass.
void CheckStageEvents(std::string_view scene, std::span<SceneObject* const> roots);

} // namespace game
