#pragma once

#include "game/Engine.h"

namespace game {

class UI;

/// A square over each target that the character has marked, while it is on screen.
class LockOnMarks : public Component {
public:
    List<Ref<SceneObject>> Marks; ///< as many as can show at once
    Ref<UI> HUD;                  ///< set by the HUD that places them

    void FrameTick() override;
    static void Register(ClassTable<LockOnMarks>& table);
};

} // namespace game
