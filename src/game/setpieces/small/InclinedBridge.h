#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class AudioSource;
class RigidBody;
class Animator;
} // namespace engine

namespace game {

/// A bridge that collapses in three stages on a signal. Its animation pauses itself twice, and the bridge lets it go
/// on after `Time1` and then `Time2` seconds, until it breaks away and falls.
class InclinedBridge : public ObjectBase {
public:
    static constexpr float RemovalDelay = 15; ///< seconds after the break, with `DestroyObj`

    float Time1 = 0, Time2 = 0; ///< seconds of the two pauses
    Ref<engine::Animator> Animator;
    Ref<engine::RigidBody> RBody;
    Ref<SceneObject> BreakObj; ///< what falls; the bridge itself when unset
    Ref<AudioSource> Audio, AudioLoop, AudioEnd;
    Ref<SceneObject> Collapse1FX, Collapse2FX, Collapse3FX;
    bool DestroyObj = false;
    bool Collapsing1 = false, Collapsing2 = false; ///< paused, waiting to go on
    bool FirstCollapse = false, SecondCollapse = false;
    float StartTime1 = 0, StartTime2 = 0;

    void Collapse();

    // Animation events.
    void PauseAnimation();
    void BreakBridge();

    void FrameTick() override;
    static void Register(ClassTable<InclinedBridge>& table);

private:
    void GoOn(Ref<SceneObject> effect);
};

} // namespace game
