#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/curves/CRSpline.h"
#include "game/objects/Gimmick.h"
#include "game/objects/launchers/Flight.h"

namespace engine {
class BoxCollider;
}

namespace game {

class TubeRenderer;

/// A cord from this object to a far end. It sags under the lead character and throws him straight up: low, then
/// medium, then high, and low again.
class Rope : public Gimmick {
public:
    Vector3 Position; ///< of the far end, in the world; when zero, it is where `FarEnd` stands
    float SpeedLow = 14, SpeedMedium = 19, SpeedHigh = 24;    ///< units per second
    float TimeLow = 0.5f, TimeMedium = 0.5f, TimeHigh = 0.5f; ///< seconds; the rise keeps its speed for half as long
    Ref<SceneObject> Point;                                   ///< the middle of the cord, where the player stands
    Ref<SceneObject> NearEnd, FarEnd;                         ///< the models of the ends
    Ref<BoxCollider> Collider;                                ///< laid along the cord
    Ref<game::TubeRenderer> TubeRenderer;                     ///< optional
    Ref<AudioSource> Audio;
    Asset<AudioClip> ClipLow, ClipHigh;

    void SetupSpline();
    void UpdateMesh();

    void StateRopeStart();
    void StateRope();

    void OnLoaded() override;
    void OnVolumeEnter(engine::Collider& other) override;
    void LateFrameTick() override { UpdateMesh(); }
    static void Register(ClassTable<Rope>& table);

private:
    void StretchToFarEnd();
    Routine Charge();
    Routine BounceBack(float speed);
    void Throw(float speed, float time, const Asset<AudioClip>& clip);
    void Crouch();
    void Fly(bool isRisingStraight);

    Flight Arc;
    CRSpline Spline;
    Vector3 Center;        ///< where `Point` rests
    float ThisLength = 0;  ///< of the cord at rest
    int Force = 0;         ///< of the next throw, 0 to 2
    bool Charging = false; ///< the rope has been used
    bool IsThrown = false;
    float StateTime = 0;  ///< of the throw
    float LaunchTime = 0; ///< seconds of straight rise
    float LaunchSpeed = 0;
};

} // namespace game
