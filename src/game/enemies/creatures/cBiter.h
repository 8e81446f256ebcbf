#pragma once

#include "game/enemies/Enemy.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The fire-breathing creature. It breathes fire at the player it faces; in the `Normal` mode it also wanders, runs
/// after a far player and leaps at one in middle range, biting as it lands. Its fire hurts through a volume that
/// burns only with the flames.
class cBiter : public Enemy {
public:
    /// Dies on the first hit; on the second.
    ENGINE_NESTED_ENUM(Type, cBiter, cTricker)

    /// Only `Normal` moves; the wall modes hang on as they were placed.
    ENGINE_NESTED_ENUM(Mode, Fix, Freeze, Normal, Wall_Fix, Wall_Normal)

    Mode CreatureMode = Mode::Fix;
    Type EnemyType = Type::cBiter;
    List<Ref<engine::ParticleSystem>> FX; ///< the flames
    Ref<SceneObject> FireArea;            ///< the flames' harm
    Asset<AudioClip> AppearSound, JumpSound, BiteSound, SighSound;
    List<Ref<AudioSource>> FireBreathSources; ///< the breath's start and its loop

    cBiter();

    int EnemyMaxHealth() const override { return EnemyType == Type::cTricker ? 1 : 0; }

    /// Lights or puts out the flames, and their harm with them.
    void ManageFireFX(bool play);

    void StateAppearStart();
    void StateAppear();
    void StateRoam() override;
    void StateFollowPlayerStart() override;
    void StateFollowPlayer() override;
    void StateFireBreathStart();
    void StateFireBreath();
    void StateFireBreathEnd();
    void StateJumpAttackStart();
    void StateJumpAttack();
    static void Register(ClassTable<cBiter>& table);

private:
    bool Moves() const { return CreatureMode == Mode::Normal; }
    bool OnWall() const { return CreatureMode == Mode::Wall_Fix || CreatureMode == Mode::Wall_Normal; }
    void Appear() override;
    bool Roams() const override { return Moves(); }
    void ToAttackState() override;

    /// Breathes fire at a near player, leaps at one in middle range; true when it does either.
    bool SubOnRangeAttack();
    void Run(float speed);

    float StateTime[2] = {};
    bool IsResting = false; ///< after the breath
    bool StartFire = false; ///< the flames burn
    bool Jumped = false;
    bool Landed = false;
};

} // namespace game
