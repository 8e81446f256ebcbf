#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class Animator;
struct AudioClip;
class AudioSource;
class Renderer;
} // namespace engine

namespace game {

/// A gate that saves where, as whom and at what time the player comes back after a death. Checkpoints are told apart
/// by their objects' names.
class Checkpoint : public ObjectBase {
public:
    Ref<engine::Renderer> Renderer; ///< takes the two colours
    Ref<engine::Animator> Animator;
    Ref<AudioSource> Audio;
    Asset<AudioClip> Sound;
    Asset<Template> ParticleFX; ///< created on each ball
    Ref<SceneObject> LeftBarBall;
    Ref<SceneObject> RightBarBall;
    Color InativeColor;
    Color ActiveColor;

    bool IsActive = false;
    bool IsAlreadyTriggered = false; ///< it held the record already, as after a respawn

    void OnStarted() override { ShowColor(); }
    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Checkpoint>& table);

private:
    void Save(const PlayerBase& player);
    void ShowColor();

    float StartTime = 0;
};

} // namespace game
