#pragma once

#include "game/core/StateMachine.h"
#include "game/objects/PsiObject.h"
#include "game/player/attacks/HitInfo.h"

namespace engine {
class RigidBody;
}

namespace game {

class LaserBeam;

/// A satellite drone of a searcher robot. It follows its slot in the robot's ring and fires when told: a laser, a
/// laser that tracks the player, or a vulcan burst. Any hit blows it up and drops its bonus.
class Pod : public PsiObject {
public:
    Ref<engine::RigidBody> RigidBody;
    Ref<engine::Renderer> Renderer;
    Ref<game::StateMachine> StateMachine;
    Ref<SceneObject> Mesh; ///< spins
    Ref<SceneObject> BulletMuzzle;
    Ref<SceneObject> HomingTarget; ///< goes when the pod is set free
    Asset<Template> PodBeamPrefab, VulcanBulletPrefab, ParalysisEffectPrefab, BonusObject, ExplosionFX;

    Ref<SceneObject> Player; ///< whoever last deflected it
    Ref<SceneObject> Pivot;  ///< the slot that it follows
    Ref<LaserBeam> PodBeam;
    Ref<SceneObject> ParalysisEffect;
    Ref<SceneObject> PlayerPos; ///< holds it by psychokinesis
    bool IsPsychokinesis = false;
    bool Stuned = false;
    bool Exploded = false;
    Name State = "Deploy"; ///< for the trace

    // The robot's orders.
    void ShootLaser(bool toggle);
    void ShootHomingLaser(Ref<SceneObject> target);
    void ShootVulcan(Ref<SceneObject> target);
    void StopLaser();
    void OnFlash();
    void Destroy();
    void OnDestroyPod();

    // What the player does to it.
    void OnHit(const HitInfo& hit);
    void OnExplosion(const HitInfo& hit) { OnHit(hit); }
    void OnDeflect(Ref<SceneObject> deflector) { Player = deflector; }
    void OnPsychokinesis(Ref<SceneObject> holdPoint);
    void OnPsychoThrow(Vector3) { OnReleasePsycho(); }
    void OnReleasePsycho();

    void StateDeploy();
    void StateWait();
    void StateLaserStart();
    void StateLaser();
    void StateLaserEnd();
    void StateHomingLaserStart();
    void StateHomingLaser();
    void StateHomingLaserEnd();
    void StateVulcanStart();
    void StateVulcan();
    void StateVulcanEnd();
    void StateStunedStart();
    void StateStuned();
    void StateStunedEnd();
    void StateCaughtStart();
    void StateCaught();

    void OnStarted() override;
    void PhysicsTick() override;
    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Pod>& table);

private:
    void Enter(const StateMachine::PlayerState& state);
    void Follow(Vector3 goal, Quaternion rotation, float rate);
    void FireBeam();
    void BlowUp();
    void Strike(SceneObject& other);
    Routine DestroyTimed(float delay);

    Ref<SceneObject> HomingLaserTarget, VulcanTarget;
    Vector3 LastPosition;
    Quaternion LastRotation;
    float StateTime = 0;
    float VulcanTimer = 0;
    int AttackCount = 0;
    bool ActivateLaser = false;
    bool IsHeightLaser = false;
    bool IsSetUp = false;
};

} // namespace game
