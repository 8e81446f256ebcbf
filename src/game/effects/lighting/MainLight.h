#pragma once

#include "engine/render/Light.h"
#include "game/Engine.h"

namespace game {

/// The light that a stage names "Directional light", or none.
inline Ref<engine::Light> MainLightOfStage() {
    const auto sun = FindObject("Directional light");
    return sun ? sun->GetComponent<engine::Light>() : nullptr;
}

} // namespace game
