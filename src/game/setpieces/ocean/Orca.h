#pragma once

#include "game/objects/Gimmick.h"
#include "game/player/attacks/HitInfo.h"

namespace engine {
class Animator;
class Renderer;
class BoxCollider;
} // namespace engine

namespace game {

class BezierCurve;

/// A killer whale that swims once along a spline, smashing what its head meets, and carries the lead on its back.
/// The rodeo kind races toward a gate: shut in time, the orca rams it and flings its rider at `EventBoxTarget`;
/// left open, the rider is dropped into the air near the end of the run, as every other kind drops them.
class Orca : public Gimmick {
public:
    static constexpr int Rodeo = 3;
    static constexpr int Hidden = 1; ///< unseen until started

    // Marks along the spline, as fractions of its length.
    static constexpr float GatePoint = 0.885f;
    static constexpr float RamPoint = 0.9425f;
    static constexpr float DropPoint = 0.97f;

    int Type = 0;
    float Speed = 0;    ///< units per second along the spline
    std::string Spline; ///< the name of its curve under "Stage/Splines/"
    Ref<BezierCurve> OrcaSpline;
    float Progress = 0; ///< along the spline, 0 to 1
    Ref<engine::Animator> Animator;
    LayerMask AttackMask;
    Ref<SceneObject> HeadBone;
    Vector3 HeadTop, HeadBottom, TorsoTop, TorsoBottom, TailTop, TailBottom; ///< the splash probes' ends
    Asset<Template> WaterSplashFX;
    Vector3 TopPoint;                   ///< a probe's upper end, from its spawn point
    Vector3 BottomPoint;                ///< and its lower end
    List<Ref<SceneObject>> SpawnPoints; ///< head, torso and tail
    LayerMask WaterMask;
    Ref<SceneObject> PlayerPoint; ///< the seat
    Ref<SceneObject> EventBoxTarget;
    bool GateIsClosed = false;
    bool StartProgress = false; ///< swimming
    bool OrcaDamaged = false;   ///< has rammed the gate
    bool LaunchPlayer = false;
    bool FailedToCloseDoor = false;                  ///< the gate point is behind it
    float LaunchWaitTimer = 0;                       ///< when it rammed
    Ref<engine::BoxCollider> OrcaVarkoColliderPoint; ///< optional; off once it is ridden

    void OnEventSignal();
    void GateClose();

    /// For the swimming animation: 0 head, 1 torso, 2 tail.
    void SpawnWaterSplash(int part);

    /// Sends "OnHit" to whatever lies within `radius` of `position` on `AttackMask`; true when anything did.
    bool AttackSphere(Vector3 position, float radius, Vector3 force, int damage) const;

    void StateOrcaStart();
    void StateOrca();

    void OnStarted() override;
    void PhysicsTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Orca>& table);

    static bool Admits(const PlayerBase& player);

private:
    void PlaceProbes();
    void Swim();
    void FollowSpline();
    void RunGateSequence();
    void PassGatePoint();
    void ReturnControlToRider() const;
    void SetRiderFree(bool handBack);
    void Ride();
    void Launch();
};

/// Sets its orca off when the lead passes.
class StartOrca : public ObjectBase {
public:
    Ref<Orca> orca;
    Ref<engine::Animator> orcaAnim;
    Ref<engine::Renderer> OrcaBody;

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<StartOrca>& table);
};

} // namespace game
