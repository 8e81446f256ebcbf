#pragma once

#include "game/effects/glow/GlowObject.h"

namespace game {

/// A `GlowObject` that the scene's `GlowController` draws: it signs on with the controller as it starts, and off as
/// it goes.
class GlowObjectCmd : public GlowObject {
public:
    /// The renderers that the controller draws in its colour.
    const List<Ref<engine::Renderer>>& GlowRenderers() const { return Renderers; }

    void OnStarted() override;
    void OnDestroyed() override;
    static void Register(ClassTable<GlowObjectCmd>& table);
};

} // namespace game
