#pragma once

#include "game/effects/ParticleGroup.h"
#include "game/objects/events/EventStation.h"

namespace engine {
class Animator;
class AudioSource;
class Renderer;
} // namespace engine

namespace game {

struct HitInfo;

/// A lever that the player pulls, once, by striking it. Until then it shimmers.
class Lever : public EventStation {
public:
    std::string Event;
    Ref<engine::Renderer> Renderer;
    Gradient HelpColor; ///< of the shimmer, over one cycle
    ParticleGroup HelpFX;
    ParticleGroup FX; ///< played when it is pulled
    Ref<engine::Animator> Animator;
    Ref<AudioSource> Audio;
    Ref<SceneObject> Target; ///< switched off when it is pulled
    bool IsActivated = false;

    void OnHit(const HitInfo& hit);

    void FrameTick() override;
    static void Register(ClassTable<Lever>& table);
};

} // namespace game
