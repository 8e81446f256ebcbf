#pragma once

#include "game/effects/ParticleGroup.h"
#include "game/objects/ObjectBase.h"

namespace engine {
class AudioSource;
class Light;
} // namespace engine

namespace game {

/// Ends the stage: the player takes the pose of the object tagged "PlayerGoal", and the ring shrinks away.
class GoalRing : public ObjectBase {
public:
    Ref<SceneObject> Mesh;
    Ref<AudioSource> LoopAudio;
    Ref<engine::Light> Light;
    ParticleGroup FX;            ///< while it waits
    Ref<SceneObject> GoalRingFX; ///< switched on when it is reached
    bool IsTriggered = false;

    /// Only the first call counts.
    void ActivateGoal(PlayerBase& player);

    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<GoalRing>& table);

private:
    Routine FadeAway();
};

/// A further volume for a goal ring, so that the player cannot pass it by.
class GoalRingTrigger : public ObjectBase {
public:
    Ref<GoalRing> Goal;

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<GoalRingTrigger>& table);
};

} // namespace game
