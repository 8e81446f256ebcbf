#pragma once

#include "game/Engine.h"

namespace engine {
class Camera;
}

namespace game {

class UI;

/// A HUD marker that follows the thrown sky gem, or points at it from the screen's edge.
class GemReticle : public Component {
public:
    Ref<SceneObject> IndicatorObject;
    Ref<SceneObject> OnScreenUI;
    List<Ref<SceneObject>> OffScreenUI; ///< a pointer, which at rest points left, and a badge that stays upright
    Ref<UI> HUD;                        ///< set by the HUD that places the marker
    bool OutOfScreen = false;

    void FrameTick() override;
    static void Register(ClassTable<GemReticle>& table);

private:
    void Follow(const Camera& camera, Vector3 gem);
};

} // namespace game
