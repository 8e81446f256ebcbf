#pragma once

#include "game/Engine.h"

namespace game {

/// Where, and as whom, the player comes back after a death.
struct CheckpointData {
    CheckpointData() = default;
    CheckpointData(const SceneObject& place, int playerNo, Name playerPrefab, Name savePoint);

    Vector3 Position;
    Quaternion Rotation;
    int PlayerNo = 0;
    Name PlayerPrefab; ///< the character's template name
    Name SavePoint;    ///< the checkpoint object's name
    bool Saved = true; ///< decides the next respawn; a section change clears it

    static void Register(ClassTable<CheckpointData>& table);
};

} // namespace game
