#pragma once

#include "game/enemies/Enemy.h"
#include "game/effects/ParticleGroup.h"

namespace game {

/// The hovering search robot with a ring of satellite pods. The pods fire lasers and vulcan bursts on its orders;
/// close up the plain kind drops bombs, and far away it fires its own vulcan or drifts closer. In `Alarm` it patrols
/// by turning, sounding an alarm and rising or sinking.
class eSearcher : public Enemy {
public:
    ENGINE_NESTED_ENUM(Type, eSearcher, eHunter)

    /// `Fix_Rocket` and `Hide_Fix` only watch.
    ENGINE_NESTED_ENUM(Mode, Alarm, Fix, Fix_Bomb, Fix_Rocket, Hide_Fix, Normal)

    Mode RobotMode = Mode::Fix;
    Type EnemyType = Type::eSearcher;
    List<Ref<SceneObject>> BombCannons;
    Ref<SceneObject> GunMuzzle; ///< its parent is the gun that aims
    Ref<SceneObject> PodCenter, PodPivot;
    List<Ref<SceneObject>> PodPositions; ///< a slot for each pod
    ParticleGroup AlarmFX;
    Asset<Template> VulcanBulletPrefab, PodPrefab, BombPrefab;
    List<Asset<AudioClip>> eSeries; ///< [0] a cry, [1] an order to the pods, [2] bombs, [3] the alarm

    List<Ref<SceneObject>> Pods;

    eSearcher();

    int EnemyMaxHealth() const override { return EnemyType == Type::eHunter ? 2 : 0; }

    /// "Deploy", "ShootLaserHeight", "ShootLaser", "ShootHomingLaser", "ShootVulcan", "StopLaser", "Stun", "Destroy"
    /// or "Reset"; anything else does nothing.
    void ManagePods(Name action);
    void DeployBombs(const SceneObject& launcher);
    void OnFlash() override;

    void StateTransferFallEnd();
    void StateStandStart() override;
    void StateSeekStart() override;
    void StateRoam() override;
    void StateRoamEnd();
    void StateFollowPlayerEnd();
    void StateAlarmStart();
    void StateAlarm();
    void StateMoveHeightStart();
    void StateMoveHeight();
    void StateMoveHeightEnd();
    void StateShootBombsStart();
    void StateShootBombs();
    void StateShootBombsEnd();
    void StateShootPodLaserStart();
    void StateShootPodLaser();
    void StateShootPodLaserEnd();
    void StateShootPodVulcanStart();
    void StateShootPodVulcan();
    void StateShootPodVulcanEnd();
    void StateShootVulcanStart();
    void StateShootVulcan();
    void StateShootVulcanEnd();

    void OnStarted() override;
    void FrameTick() override;
    void LateFrameTick() override;
    static void Register(ClassTable<eSearcher>& table);

private:
    bool IsHunter() const { return EnemyType == Type::eHunter; }
    float DescentOffset() const override;
    bool Roams() const override { return RobotMode == Mode::Normal; }
    void Appear() override;
    void OnSighting() override;
    void AfterSearchTurn() override;
    void ToAttackState() override;
    void ToCloseAttack() override { Enter(STATE(*this, StateSeek)); }
    void SubOnRangeAttack();
    void PodLaser(bool height, bool follow, bool homing);
    void PodVulcan(bool siege);
    void OnReset() override { ManagePods("Reset"); }
    void AfterDeath(const HitInfo&) override { ManagePods("Destroy"); }
    void AnimateRing() const;
    void Halt() const;
    void Cry(int index, float volumeScale = 1) const;

    Salvo Shots;
    Vector3 HeightPos;
    float BombTime = 0;
    float HeightStart = 0;
    bool Aim = false;
    bool PodLaserHeight = false;
    bool PodLaserFollow = false;
    bool PodLaserHoming = false;
    bool PodVulcanSiege = false;
    bool HasRaised = false;
    bool RaiseAttack = false;
    bool Spotted = false;
    bool LaunchedBombs = false;
    bool IsFinishing = false;
};

} // namespace game
