#pragma once

#include "game/objects/Gimmick.h"

namespace engine {
class AudioSource;
class ClipPlayer;
class Renderer;
} // namespace engine

namespace game {

/// A handle on a rope. It winds up whoever grabs it, and sinks back once they have jumped off.
class UpDownReel : public Gimmick {
public:
    // The handle's two ends lie one unit above these heights over the reel; below the reel they are negative.
    float Height = 0;
    float Height2 = 0;
    float Time = 0; ///< the larger, the slower the handle; 2 winds at up to 17.6 units per second
    Ref<Renderer> Rope;
    Ref<SceneObject> Handle;
    Ref<SceneObject> HandleModel; ///< what the rider hangs from
    Ref<SceneObject> HomingTarget;
    Ref<ClipPlayer> Animation; ///< plays at the top, with `Audio`
    Ref<AudioSource> Audio;
    Ref<AudioSource> AudioLoop;

    /// Lets go of `player`, if that is the rider.
    void OnUpReelExit(PlayerBase& player);

    void StateUpReelStart();
    void StateUpReel();

    void OnStarted() override;
    void PhysicsTick() override;
    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<UpDownReel>& table);

private:
    void Hang();
    void WindUp();
    void WindDown();

    /// Says whether the handle has arrived.
    bool MoveHandle(Vector3 goal);
    void StartLowering();

    Vector3 TopPos, BottomPos;
    bool Raise = false;
    bool ReachedApex = false;
    float CurLerpTime = 0; ///< seconds into the handle's present run, up to 1
};

} // namespace game
