#pragma once

#include "game/effects/ParticleGroup.h"
#include "game/objects/PsiObject.h"

namespace engine {
class Animator;
}

namespace game {

/// A gate that opens for good when psychokinesis first grabs at it.
class Gate : public PsiObject {
public:
    Ref<engine::Animator> Animator;
    Ref<engine::Collider> Collider; ///< blocks the way
    Ref<engine::Renderer> Renderer;
    Ref<SceneObject> SFX; ///< switched on when it opens
    ParticleGroup FX;
    bool Opened = false;

    void OnPsychokinesis();

    void FrameTick() override;
    static void Register(ClassTable<Gate>& table);

private:
    float PsiTime = 0; ///< when it opened
};

} // namespace game
