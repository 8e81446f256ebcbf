#pragma once

#include "game/enemies/Enemy.h"

namespace game {

/// A hovering gun platform: a vulcan burst close up, a missile barrage farther away. In `Normal` it drifts after the
/// player between attacks. Blasts do not hurt it.
class eCannonFly : public Enemy {
public:
    /// `Carrier` waits where it is placed and only watches.
    ENGINE_NESTED_ENUM(Mode, Carrier, Fix, Normal, Trans)

    Mode RobotMode = Mode::Fix;
    Ref<SceneObject> Muzzle; ///< its parent's parent is the gun that aims
    List<Ref<SceneObject>> MissileComports;
    Asset<Template> VulcanBulletPrefab, MissilePrefab;
    List<Asset<AudioClip>> eSeries; ///< [0] the barrage
    Asset<AudioClip> VulcanChargeSound;

    eCannonFly();

    int EnemyMaxHealth() const override { return 2; }

    void StateShootVulcanStart();
    void StateShootVulcan();
    void StateLaunchBarrageStart();
    void StateLaunchBarrage();
    void StateStandStart() override;
    void StateSearchStart() override;
    void StateRoamEnd();
    void StateFollowPlayerEnd();
    void StateStunedStart() override;
    void StateDamageKnockBackStart() override;

    void OnStarted() override;
    void LateFrameTick() override;
    static void Register(ClassTable<eCannonFly>& table);

private:
    float DescentOffset() const override;
    bool Roams() const override { return RobotMode == Mode::Normal; }
    void ToAttackState() override;
    void ToCloseAttack() override;
    void AfterSearchTurn() override;
    void AfterAttack();
    void Halt() const;

    Salvo Shots;
    bool Aim = false;
    bool LaunchedMissile = false;
};

} // namespace game
