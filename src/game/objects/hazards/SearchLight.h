#pragma once

#include "game/objects/ObjectList.h"
#include "game/objects/events/EventStation.h"
#include "game/objects/hazards/Sweep.h"

namespace engine {
class AudioSource;
class Renderer;
} // namespace engine

namespace game {

struct HitInfo;

/// A lamp that sweeps the ground, raises the alarm over a player who lingers in its beam, and then follows them.
class SearchLight : public EventStation {
public:
    // For each axis: the middle and half the width of the sweep in degrees, degrees per second, and seconds of rest.
    float PitchAngle = 0, PitchRange = 0, PitchSpeed = 0, PitchTime = 0;
    float YawAngle = 0, YawRange = 0, YawSpeed = 0, YawTime = 0;

    float FindTime = 0;      ///< seconds that the player must stay in the beam
    float LoseLength = 0;    ///< a fifth of the distance at which the player is lost again
    std::string OnIntersect; ///< the event of the first find
    std::string BrokenHead;  ///< the event of the lamp's breaking
    bool AllBrk = false;     ///< stage data may give it; nothing reads it

    Ref<SceneObject> HeadPoint;   ///< turns in yaw
    Ref<SceneObject> LightPoint;  ///< turns in pitch
    Ref<Renderer> PillarRenderer; ///< its slot 1 blinks
    ObjectList HeadModels;        ///< whole, then broken
    Ref<SceneObject> BrkGlassPoint;
    Asset<Template> BrokenGlass;
    Ref<AudioSource> Audio;

    Ref<SceneObject> Target; ///< the player, once found
    bool Destroyed = false;

    void OnHit(const HitInfo& hit);

    void OnStarted() override { Aim(); }
    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeStay(Collider& other) override;
    static void Register(ClassTable<SearchLight>& table);

private:
    bool IsSearching() const { return !Destroyed && !Target; }
    void Search();
    void Aim();
    void Follow();
    void ShowPillar();
    void ScatterGlass(Ref<SceneObject> hitter);

    Sweep Head, Beam;
    bool FoundFirst = false;
    float FindWaitTime = 0; ///< when the player entered the beam
};

} // namespace game
