#pragma once

#include "game/objects/ObjectList.h"

namespace engine {
class Animator;
}

namespace game {

/// Something that breaks by an animation, such as a toppling pillar. From then on it smashes what it strikes.
class BrkAnimated : public Component {
public:
    Ref<engine::Animator> Animator;
    Ref<SceneObject> Object;    ///< the whole model; optional
    Ref<SceneObject> BrkObject; ///< the broken model; optional
    ObjectList FX;              ///< switched on when it breaks
    bool Broken = false;

    void OnBreak();

    /// For its own animation: "OnBreak" breaks it.
    void OnEvent(Name type);

    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<BrkAnimated>& table);
};

} // namespace game
