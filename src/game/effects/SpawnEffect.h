#pragma once

#include "game/Engine.h"

namespace game {

/// Like `Instantiate`, but an effect that is missing is simply not shown.
inline Ref<SceneObject> SpawnEffect(const Asset<Template>& effect, Vector3 position, Quaternion rotation = {},
                                    Ref<SceneObject> parent = {}) {
    return effect ? Instantiate(effect, position, rotation, parent) : nullptr;
}

} // namespace game
