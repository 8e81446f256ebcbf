#pragma once

#include "game/objects/Gimmick.h"
#include "game/player/camera/CameraParameters.h"
#include "game/setpieces/TornadoChaseParams.h"

namespace engine {
class Animator;
class RigidBody;
} // namespace engine

namespace game {

class BezierCurve;
class PlayerManager;

/// A fire tornado that chases the player along -x at their top speed, burns rings from a player who lets it come
/// near, catches one who lets it come too near, and throws cars and a trailer past them on the stage's cues.
class TornadoChase : public Gimmick {
public:
    static constexpr float BurnSlowdown = 0.65f;
    static constexpr float ThrowSpeedCap = 60;
    static constexpr float ThrowPush = -2.25f;
    static constexpr float TrailerSpeed = 170.05f;
    static constexpr float DeathCurveSpeed = 85;
    static constexpr float StiffenFactor = 10000;

    float PosY = 0; ///< of the throw point, above the tornado
    List<Asset<Template>> ShootObjects; ///< the trailer, then three kinds of car
    Ref<RigidBody> _Rigidbody;
    float StartDistance = 0; ///< the chase waits until the player is farther than this from `StartPos`
    float MinBreakpoint = 0; ///< nearer than this, the player is caught
    float LgBreakpoint = 0;  ///< farther than this, a player above top speed is matched exactly
    float BurnRange = 0;     ///< of the band outside `MinBreakpoint` in which rings burn away
    Vector3 Camera;          ///< of the death camera, from the tornado
    Ref<BezierCurve> DeathCurve;
    Vector3 StartPos;
    float Speed = 0; ///< of the throws
    float TornadoProgress = 0;
    bool Caught = false; ///< the player has been caught, once and for all

    float CalcDistance() const;
    void KillPlayer();
    void TornadoShoot(const TornadoChaseParams& params);
    Routine PreThrow(Ref<SceneObject> car);

    void StateTornadoDeathStart();
    void StateTornadoDeath();

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<TornadoChase>& table);

private:
    PlayerBase* Chased() const;
    CameraRequest DeathCamera;
};

/// The trailer that the tornado throws: at the crash spot it stops dead, plays its crash, and a quarter of a second
/// later lets its container fly on.
class Trailer : public Component {
public:
    static constexpr float CargoDelay = 0.25f;

    Ref<RigidBody> _Rigidbody;
    Ref<engine::Collider> Collider;
    Ref<engine::Animator> Animator;
    Ref<SceneObject> FX;
    Ref<SceneObject> ContainerPoint;
    Asset<Template> Container;
    Ref<SceneObject> Cargo;
    Ref<RigidBody> CargoRigidbody;
    bool HasCrashed = false;
    float CrashTime = 0;
    Vector3 CrashVel;

    void OnStarted() override;
    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Trailer>& table);
};

} // namespace game
