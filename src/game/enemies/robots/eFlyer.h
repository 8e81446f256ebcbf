#pragma once

#include "engine/render/Material.h"
#include "game/enemies/Enemy.h"

namespace game {

/// A hovering gunner that never leaves its post: it fires a vulcan burst, a salvo of homing missiles, or the two in
/// turn. The `eBluster` wears a cloak, which drops while it is stunned or flinching.
class eFlyer : public Enemy {
public:
    ENGINE_NESTED_ENUM(Type, eFlyer, eBluster)

    /// The attack once it faces the player. The homing modes and `Normal` only watch.
    ENGINE_NESTED_ENUM(Mode, Boss_Homing, Boss_Vulcan, Fix, Fix_Rocket, Fix_Vulcan, Homing, Normal)

    Mode RobotMode = Mode::Fix;
    Type EnemyType = Type::eFlyer;
    Ref<SceneObject> GunMuzzle;
    List<Asset<engine::Material>> CloakMats;
    Asset<Template> VulcanBulletPrefab, MissilePrefab;
    Asset<AudioClip> diskSound, vulcanChargeSound;

    eFlyer();

    int EnemyMaxHealth() const override { return EnemyType == Type::eBluster ? 1 : 0; }
    void ToggleCloak(bool toggle);
    bool IsCloaked() const { return Cloaking.IsWorn(); }

    void StateShootVulcanStart();
    void StateShootVulcan();
    void StateShootRocketStart();
    void StateShootRocket();
    void StateStunedStart() override;
    void StateStuned() override;
    void StateDamageKnockBackStart() override;
    void StateDamageKnockBack() override;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<eFlyer>& table);

private:
    float DescentOffset() const override;
    void Appear() override;
    void OnSighting() override;
    void ToAttackState() override;

    /// Hides again a while after a stun or a flinch.
    void Recover();

    /// A pause once the last shot is out, then the next attack. True when it is over.
    bool FinishAttack();

    Cloak Cloaking;
    Salvo Shots;
    bool AttackModeToggle = false; ///< in `Fix`: the next attack is the vulcan
    bool IsFinishing = false;
};

} // namespace game
