#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/curves/CRSpline.h"
#include "game/objects/Gimmick.h"
#include "game/objects/launchers/Flight.h"
#include "game/player/camera/CameraParameters.h"

namespace engine {
class Light;
class ParticleSystem;
class Renderer;
} // namespace engine

namespace game {

class TubeRenderer;

/// A vine with a glowing bud, on which the princess swings toward its back. A press near the top of that swing flings
/// her on; at any other time she just jumps off. The swing follows fixed curves, and must die down before the next.
class Tarzan : public Gimmick {
public:
    float Top = 7;             ///< height of the pivot above this object, where the bud hangs
    float Bottom = 0.5f;       ///< height at which the player hangs
    float JumpSpeed = 20;      ///< units per second
    float HittutaSpeed = 1;    ///< scales the rate of the swing
    float HitAngle = 45;       ///< degrees to either side
    float JumpCheckAngle = 20; ///< degrees from which the jump window is open
    Vector3 TargetObj;         ///< the point in the world to fly toward; zero for none
    float YOffset = 0.6f;      ///< the upward part of the launch direction
    bool FixedTarget = false;  ///< flies straight at the target instead

    // Stage data may give these; nothing reads them.
    float JumpCheckSpeed = 0, Weight = 0, CamZ = 0, CamY = 0;
    bool FixDirection = false, IsVeska = false;

    Ref<SceneObject> TopPivot;
    Ref<SceneObject> PlayerPoint;      ///< a child of `TopPivot`
    Ref<SceneObject> BudSplineBalance; ///< a child of `PlayerPoint`: the middle of the cord
    Ref<SceneObject> BudPoint;         ///< a child of `PlayerPoint`, about which the bud trails
    Ref<SceneObject> BudObj;           ///< a child of `BudPoint`
    Ref<SceneObject> Collider;         ///< a child of `BudPoint`: the homing target
    Ref<Renderer> BudRenderer;
    Ref<Light> BudLight;
    Ref<ParticleSystem> PeakFX;
    Ref<game::TubeRenderer> TubeRenderer;
    Ref<AudioSource> Audio, SwingWindAudio;
    List<Asset<AudioClip>> Clips; ///< two sounds of the launch

    bool IsSwinging = false; ///< with the player on it
    bool CanJump = false;    ///< the jump window is open

    /// Of a launch from where the player is.
    Vector3 Direction() const;
    void SetupSpline();
    void UpdateMesh();

    void StateTarzanStart();
    void StateTarzan();

    void OnStarted() override;
    void OnVolumeEnter(engine::Collider& other) override;
    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<Tarzan>& table);

private:
    bool HasTarget() const { return TargetObj != Vector3::Zero; }
    bool IsInWindow(float angle) const { return angle > JumpCheckAngle && angle < HitAngle; }
    void Sway();
    void UpdateWindow();
    void Hang();
    void LetGo();
    void Launch();
    void Fly();

    CRSpline Spline;
    float ThisLength = 0; ///< of the cord at rest
    CameraRequest CameraParams;
    FloatCurve Movement, BudMovement, Volume; ///< over `CurveTime`
    float CurveTime = 0;
    float RotFactor = 0;  ///< the strength of the swing, 0 to 1
    float SwingAngle = 0; ///< degrees; positive is toward the launch
    float GlowInt = 1;
    int TarzanAnim = 0;  ///< 0 swinging out, 1 swinging back
    float StartTime = 0; ///< of the launch
    Flight Arc;
};

} // namespace game
