#pragma once

#include "game/objects/ObjectList.h"
#include "game/objects/events/EventStation.h"

namespace engine {
class Animator;
class AudioSource;
class Light;
class Renderer;
} // namespace engine

namespace game {

/// A door that events open, and may then close for good.
class Door : public EventStation {
public:
    Ref<engine::Animator> Animator;
    Ref<AudioSource> Audio;
    ObjectList Particles;      ///< switched on at the first opening
    Ref<Renderer> ObjRenderer; ///< shows the state by its colour; optional
    Color GlowClosedColor;
    Color GlowOpenColor;
    List<Ref<Light>> PointLight;
    ObjectList OpenEventObjects; ///< switched on at the first opening
    bool Opened = false;
    bool Closed = false;

    void GateOpen();

    /// Ignored by a door that has not been opened.
    void GateClose();

    /// For the opening animation. A door named "uxe_door01" raises "door01".
    void DoEvent();

    void FrameTick() override;
    static void Register(ClassTable<Door>& table);
};

} // namespace game
