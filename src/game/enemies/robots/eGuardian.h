#pragma once

#include "game/enemies/Enemy.h"

namespace game {

/// A heavy, slow robot with two forearms that it launches at the player, one or both at once. Without them it spins
/// its torso and sprays scatter shots, and then grows new ones. Some throw balls in their place; a `Freeze` one waits
/// frozen until the player is close. Blasts do not hurt it.
class eGuardian : public Enemy {
public:
    ENGINE_NESTED_ENUM(Type, eGuardian, eKeeper)
    ENGINE_NESTED_ENUM(Mode, Ball_Fix, Ball_Normal, Fix, Freeze, Normal)

    Mode RobotMode = Mode::Fix;
    Type EnemyType = Type::eGuardian;
    List<Ref<SceneObject>> Muzzle;       ///< of the scatter shots
    List<Ref<SceneObject>> ForearmPoint; ///< [0] left, [1] right
    Ref<SceneObject> Spine, L_upperArm, R_upperArm;
    Asset<Template> ScatterPrefab, L_ArmPrefab, R_ArmPrefab, BallPrefab;
    List<Asset<AudioClip>> eSeries; ///< [0] landing, [1] sighting, [2] a launch, [3] stunned, [4] arms grown and waking

    List<Ref<SceneObject>> Arm; ///< [0] left, [1] right; none once launched

    eGuardian();

    int EnemyMaxHealth() const override { return 3; }
    void CreateArms();
    void HoldArm() const;
    void DropArm();
    Name GetPossesionName() const;
    float LaunchForce() const;
    void OnFlash() override;

    void StateTransferFallEnd();
    void StateFreezeStart();
    void StateFreeze();
    void StateSeekStart() override;
    void StateSeek() override;
    void StateFollowPlayer() override;
    void StateLaunchArmStart();
    void StateLaunchArm();
    void StateLaunch2ArmsStart();
    void StateLaunch2Arms();
    void StateFireScatterStart();
    void StateFireScatter();
    void StateFireScatterEnd();
    void StateStunedStart() override;
    void StateStuned() override;

    void PhysicsTick() override;
    void FrameTick() override;
    void LateFrameTick() override;
    static void Register(ClassTable<eGuardian>& table);

private:
    bool IsBall() const { return RobotMode == Mode::Ball_Fix || RobotMode == Mode::Ball_Normal; }
    bool Walks() const { return RobotMode == Mode::Ball_Normal || RobotMode == Mode::Normal; }
    float DescentOffset() const override;
    bool Roams() const override { return Walks(); }
    void Appear() override;
    void OnSighting() override;
    void AfterSearchTurn() override;
    void ToAttackState() override { OnAction(); }
    void OnAction();
    void Flinch() override;
    void AfterDeath(const HitInfo&) override { DropArm(); }
    void Rest();
    void BeginLaunch(int animation);
    bool Launch(int index, Vector3 direction);
    void StepLaunch(bool both);
    void ShootVulcan(float delay);
    void Cry(int index, float volumeScale = 1) const;

    Vector3 ShootDirection;
    float LaunchTime = 0, RecoverTime = 0;
    float SpineRotation = 0, L_upperArmRotation = 0, R_upperArmRotation = 0;
    int AttackCount = 0;
    int ArmToLaunch = 0;
    bool Launched = false;
    bool Woken = false; ///< in `Freeze`, and in a stun: the once-flag
};

} // namespace game
