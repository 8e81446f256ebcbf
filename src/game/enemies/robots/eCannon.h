#pragma once

#include "game/enemies/Enemy.h"

namespace game {

class LaserBeam;

/// The heavy two-legged cannon: missiles close up, a vulcan at middle range, and two oscillator lasers far away. Its
/// calves are its weak point: a blow to one breaks the leg and stuns it, and a second throws it onto its back.
class eCannon : public Enemy {
public:
    ENGINE_NESTED_ENUM(Type, eCannon, eWalker)

    /// `Trans` and `Wall_Fix` only watch. `Normal` walks toward a distant player.
    ENGINE_NESTED_ENUM(Mode, Fix, Fix_Laser, Fix_Launcher, Normal, Trans, Wall_Fix)

    Mode RobotMode = Mode::Fix;
    Type EnemyType = Type::eCannon;
    Ref<SceneObject> Muzzle; ///< its parent's parent is the gun that aims
    List<Ref<SceneObject>> MissileComports;
    List<Ref<SceneObject>> Oscillators; ///< two
    Asset<Template> VulcanBulletPrefab, MissilePrefab, OscillatorBeamPrefab;
    List<Asset<AudioClip>> eSeries; ///< [0] landing, [1] barrage, [2] leg broken, [3] recovery
    Asset<AudioClip> VulcanChargeSound;

    eCannon();

    int EnemyMaxHealth() const override { return 2; }

    /// A blow to a calf, named by the calf.
    void StunEnemy(Name source);
    void OnFlash() override;
    void ActivateOscillators();
    void DeactivateOscillators();

    void StateTransferFallEnd();
    void StateShootVulcanStart();
    void StateShootVulcan();
    void StateFireOscillatorsStart();
    void StateFireOscillators();
    void StateFireOscillatorsEnd();
    void StateLaunchBarrageStart();
    void StateLaunchBarrage();
    void StateLaunchBarrageEnd();
    void StateStunedStart() override;
    void StateStuned() override;
    void StateStunedBackStart();
    void StateStunedBack();
    void StateStunedBackEnd();
    void StateDamageKnockBackStart() override;

    void OnStarted() override;
    void PhysicsTick() override;
    void LateFrameTick() override;
    static void Register(ClassTable<eCannon>& table);

private:
    float DescentOffset() const override;
    bool Roams() const override { return RobotMode == Mode::Normal; }
    void ToAttackState() override;
    void ToCloseAttack() override;
    void Flinch() override;
    void DropBelongings() override;
    void AfterDeath(const HitInfo&) override;
    void AttackByRange();
    void SteerBeams() const;
    void ChangeState() const;

    List<Ref<LaserBeam>> OscillatorBeam;
    Salvo Shots;
    Name StunSource, LastStunSource;
    float FootBrokenWait = 7.5f;
    int LastAnimation = 0;
    bool Aim = false;
    bool IsOscillatorActive = false;
    bool LaunchedMissile = false;
};

} // namespace game
