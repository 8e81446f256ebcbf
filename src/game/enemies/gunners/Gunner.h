#pragma once

#include "game/enemies/Enemy.h"

namespace game {

/// How a gunner's body handles its weapons.
struct GunnerTraits {
    EnemyTraits Common;

    // "Animation" numbers.
    int VulcanAnimation;
    int AimAnimation;  ///< with rockets or the missile
    int FireAnimation; ///< for the last rocket and the missile; with `Keep`, that rocket recoils like the others
    int BarrageAnimation;

    float RocketTurnSpeed; ///< degrees per step
    bool FiresLevel;       ///< its missiles fly at the height of the muzzle, wherever the player is
};

/// The weapons of the walking and the flying gunner: a vulcan on the left arm, and on the right what its kind carries.
class Gunner : public Enemy {
public:
    /// Three rockets; one missile; rockets, and a second life; volleys of two missiles, and a third life.
    ENGINE_NESTED_ENUM(Type, eGunner, eStinger, eLancer, eBuster)

    Type EnemyType = Type::eGunner;
    Ref<SceneObject> LeftMuzzle, RightMuzzle; ///< each two joints below its shoulder
    Asset<Template> VulcanBulletPrefab, MissilePrefab;
    Asset<AudioClip> vulcanChargeSound;

    int EnemyMaxHealth() const override;

    void StateShootVulcanStart();
    void StateShootVulcan();
    void StateShootRocketStart();
    void StateShootRocket();
    void StateShootMissileStart();
    void StateShootMissile();
    void StateShootBarrageStart();
    void StateShootBarrage();

    void LateFrameTick() override;
    static void Register(ClassTable<Gunner>& table);

protected:
    /// Which weapon a mode calls for.
    enum class Weapon { None, Vulcan, Secondary, ByRange };

    explicit Gunner(const GunnerTraits& traits) : Enemy(traits.Common), Arms(traits) {}

    virtual Weapon WeaponOfMode() const = 0;

    /// Runs in every step of the vulcan attack. Left alone, the burst goes where the player stood.
    virtual void SteerVulcan() {}

    bool Aim = false; ///< the weapon is raised

private:
    void ToAttackState() override;
    void SecondaryAttack();
    void RaiseWeapon(int animation, float windUp);
    void LowerWeapon();
    void AimMissiles();

    /// Counts the next of `shots`, `interval` seconds apart, if its time has come.
    bool TakeShot(int shots, float interval);
    SceneObject& Fire(const Asset<Template>& shot, const SceneObject& muzzle, float spread = 0);
    void FireMissile(const SceneObject& muzzle);
    void Recover();
    void AimArm(const SceneObject& muzzle, float droop) const;

    const GunnerTraits& Arms;
    float FirstShotTime = 0;
    int AttackCount = 0;
};

} // namespace game
