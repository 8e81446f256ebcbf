#pragma once

#include "game/Engine.h"

namespace engine {
struct AudioClip;
class AudioSource;
class BoxCollider;
class Renderer;
} // namespace engine

namespace game {

/// One post of a laser fence. The driving post names its partner, and has the hurting volume, the timer and the sound.
/// The partner has the beams, and its numbers rule the whole fence.
class Common_Laser : public Component {
public:
    int Num = 0;                    ///< emitters
    float Interval = 0;             ///< between them, upward from the origin
    float OnTime = 0;               ///< seconds; 0 is always off
    float OffTime = 0;              ///< seconds; 0 is always on
    Ref<Common_Laser> PairSettings; ///< the partner; set on the driving post only
    Asset<Template> LaserOutput;    ///< an emitter, whose first child is its beam
    Ref<BoxCollider> Collider;
    List<Asset<AudioClip>> Clips; ///< switching on, the hum, switching off
    Ref<AudioSource> Audio;

    // Stage data may give these; nothing reads them.
    Vector3 Pair;
    float Range = 0, Speed = 0, RadRange = 0, RadSpeed = 0;
    bool IsTurnedOn = false;

    // These switch this post alone.
    void GateClose() { Switch(true); }
    void GateOpen() { Switch(false); }

    /// With `set`, gives the beams that glow at once; without, fades them toward on or off.
    void ManageLaserGlow(bool set, float intensity);

    void OnCreated() override { CreateEmitters(); }
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<Common_Laser>& table);

private:
    void CreateEmitters();
    void SpanGap();
    void Switch(bool on);
    void SwitchFence(bool on);
    void Drive();
    void Shimmer();
    bool Cycles() const { return OnTime != 0 && OffTime != 0; }
    bool IsAudible() const { return PairSettings && Num > 1; }

    List<Ref<SceneObject>> OutputObjs; ///< the emitters, lowest first
    List<Ref<Renderer>> RenderObjs;    ///< their beams
    float StartTime = 0;               ///< of the present on or off time
};

} // namespace game
