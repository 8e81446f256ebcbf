#pragma once

#include "game/Engine.h"

namespace game {

class PlayerBase;
class PlayerManager;

/// Picks a character's face from its state, through the animator's "Face Index".
class HeadController : public Component {
public:
    Ref<PlayerManager> PM; ///< found at or above this object when left out

    /// For cutscenes, in which the state leaves the face alone.
    void PlayFaceAnim(int index);

    void OnLoaded() override;
    void FrameTick() override;
    static void Register(ClassTable<HeadController>& table);

private:
    void PlayIdleFace(const PlayerBase& player);
};

} // namespace game
