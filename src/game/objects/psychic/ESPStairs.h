#pragma once

#include "game/objects/PsiObject.h"

namespace engine {
class Animator;
}

namespace game {

/// Stairs that rise on a signal, and glow from then on.
class ESPStairs : public PsiObject {
public:
    Ref<engine::Animator> Animator;
    Ref<engine::Renderer> Renderer;
    bool Triggered = false;

    void OnEventSignal();

    void FrameTick() override;
    static void Register(ClassTable<ESPStairs>& table);
};

} // namespace game
