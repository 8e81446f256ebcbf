#pragma once

#include "game/Engine.h"

namespace engine {
class Renderer;
}

namespace game {

/// Glows in `GlowColor` while the pointer is over it: its renderers' "_GlowColor" fades toward that colour as the
/// pointer comes, and back to black as it goes, a share frame time x `LerpFactor` of the way each frame. It switches
/// itself off once the colour is reached, and on again when the pointer comes or goes.
class GlowObject : public Component {
public:
    Color GlowColor = Color::White;
    float LerpFactor = 10; ///< per second

    /// The colour shown now.
    Color Current() const { return CurrentColor; }

    void OnStarted() override;
    void FrameTick() override;
    void OnMouseEnter();
    void OnMouseExit();
    static void Register(ClassTable<GlowObject>& table);

protected:
    List<Ref<engine::Renderer>> Renderers; ///< its own and its children's

private:
    void FadeTo(Color target);

    Color CurrentColor = Color::Black, TargetColor = Color::Black;
};

} // namespace game
