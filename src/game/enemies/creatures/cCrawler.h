#pragma once

#include "game/enemies/Enemy.h"

namespace game {

/// The burrowing creature. It rises from the ground with a roar and, once it faces the player, bites at close
/// range, spits two bombs from afar, or dives and bursts out beside (or right under) the player. It never moves by
/// its body: only a dive puts it elsewhere.
class cCrawler : public Enemy {
public:
    /// Dies on the third hit; on the fourth.
    ENGINE_NESTED_ENUM(Type, cCrawler, cGazer)

    /// `Alarm`, `Freeze` and `Wall_Homing` only watch the player; `Fix` and `Wall_Fix` bite or spit; `Normal` bites
    /// or dives.
    ENGINE_NESTED_ENUM(Mode, Alarm, Fix, Freeze, Normal, Wall_Fix, Wall_Homing)

    Mode CreatureMode = Mode::Fix;
    Type EnemyType = Type::cCrawler;
    Ref<SceneObject> AttackCol; ///< the bite, on only while it bites
    Ref<SceneObject> BombPoint; ///< the mouth
    Asset<Template> ImpactPrefab, BombPrefab;
    Ref<AudioSource> UndergroundAudio;
    Asset<AudioClip> RoarSound, AttackSound, ProjectileSound, DiveSound, WinceSound;

    cCrawler();

    int EnemyMaxHealth() const override;

    void StateAppearStart();
    void StateAppear();
    void StateAttackStart();
    void StateAttack();
    void StateAttackEnd();
    void StateShootBombStart();
    void StateShootBomb();
    void StateDivingAttackStart();
    void StateDivingAttack();
    void StateDivingAttackEnd();
    void StateDamageKnockBackStart() override;
    static void Register(ClassTable<cCrawler>& table);

private:
    void Appear() override;
    void ToAttackState() override;
    void DiveOrAttack();
    void Flinch() override;
    float DiveLength() const;
    void SpitBomb();
    void SurfaceBy(Vector3 shift);

    /// Under the ground it cannot be run into.
    void Burrow(bool under);

    float StateTime[2] = {};
    int Phase = 0;
    bool HasActed = false; ///< the single action of the phase is done
    int MaxAttack = 2;
    int AttackCount = 0;
    bool LargeDive = false;
};

} // namespace game
