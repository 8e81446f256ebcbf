#pragma once

#include "game/Engine.h"

namespace game {

/// Marks where the player poses when the stage is cleared. Its object carries the tag "PlayerGoal".
class PlayerGoal : public Component {
public:
    Vector3 Cam_Pos; ///< where the camera stands, in world space
    Vector3 Cam_Tgt; ///< what it looks at

    void SetParameters(Vector3 cameraPosition, Vector3 cameraTarget);
    static void Register(ClassTable<PlayerGoal>& table);
};

} // namespace game
