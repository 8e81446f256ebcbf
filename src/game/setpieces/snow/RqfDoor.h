#pragma once

#include "engine/math/Gradient.h"
#include "game/Engine.h"

namespace engine {
class AudioSource;
class Animator;
class Renderer;
class Light;
} // namespace engine

namespace game {

/// A glowing door of the outpost, which events open and then close for good. Its glow and lamps show which: the
/// open colours play out over time from the opening, and the shut colour holds otherwise.
class RqfDoor : public Component {
public:
    static constexpr int GlowSlot = 2; ///< of `ObjRenderer`'s materials

    Ref<engine::Animator> Animator;
    Ref<AudioSource> Audio;
    Ref<SceneObject> FX; ///< the opening effect, inactive at first
    Ref<engine::Renderer> ObjRenderer;
    Color GlowClosedColor;
    Gradient GlowOpenColor; ///< over seconds from the opening
    List<Ref<engine::Light>> PointLight;
    bool Opened = false;
    bool Closed = false;
    float StartTime = 0; ///< of the opening

    /// Ignored once closed.
    void GateOpen();

    /// Ignored by a door that has never opened.
    void GateClose();

    Color Glow() const;

    void FrameTick() override;
    static void Register(ClassTable<RqfDoor>& table);
};

} // namespace game
