#pragma once

#include "game/enemies/Enemy.h"
#include "game/enemies/shots/CarriedBomb.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The flying creature. Placed, it drops in, hovers, and fires two rockets at the player or fetches a bomb and drops
/// it. Chasing, it races ahead of the player along its action path, dropping bombs into the way, and vanishes at
/// the path's end. Its flames burn, and its other model shows, while it has a target.
class cTaker : public Enemy {
public:
    /// Dies on the first hit; on the second.
    ENGINE_NESTED_ENUM(Type, cTaker, cTricker)

    /// `Chase_Bomb` flies its action path; `Fix_Bomb` drops bombs; `Homing` only turns after the player; all others
    /// fire rockets. `Master` and `Slave` differ only in whom they take with them when they die.
    ENGINE_NESTED_ENUM(Mode, Chase_Bomb, Fix, Fix_Bomb, Homing, Master, Normal, Normal_Bomb, Slave)

    Mode CreatureMode = Mode::Normal;
    Type EnemyType = Type::cTaker;
    List<Ref<SceneObject>> Models; ///< [0] shows without a target, [1] with one
    List<Ref<engine::ParticleSystem>> FireFX;
    Ref<SceneObject> BombPoint;       ///< where rockets leave
    Ref<SceneObject> DropBombPoint;   ///< where the carried bomb hangs
    Asset<Template> BombPrefab;       ///< the rocket
    Asset<Template> DropBombPrefab;
    Asset<AudioClip> FlameOn, FlameOff;

    cTaker();

    int EnemyMaxHealth() const override { return EnemyType == Type::cTricker ? 1 : 0; }

    void StateStandStart() override;
    void StateStand() override;
    void StateSeek() override;
    void StateShootRocketStart();
    void StateShootRocket();
    void StateReloadStart();
    void StateReload();
    void StateDropBombStart();
    void StateDropBomb();
    void OnFlash() override;

    void OnStarted() override;
    void PhysicsTick() override;
    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<cTaker>& table);

private:
    bool Chases() const { return CreatureMode == Mode::Chase_Bomb; }
    float DescentOffset() const override;
    void Appear() override;
    void ToAttackState() override;
    bool BlocksHit(const HitInfo&) override;
    void DropBelongings() override;
    void ForgetFarTarget();
    void FireRocket();
    void FlyAhead();
    void ShowFlames(bool burning);

    CarriedBomb DropBomb;
    float StateTime[2] = {};
    int AttackCount = 0;
    bool Reloaded = false;
    bool FoundTarget = false;   ///< the flames burn
    bool CatchedPlayer = false; ///< it is ahead of the player
    float FlySpeed = 0;
    float StartTime = 0;
};

} // namespace game
