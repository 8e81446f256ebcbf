#pragma once

#include "game/enemies/Enemy.h"
#include "game/enemies/shots/CarriedBomb.h"

namespace engine {
class Light;
class ParticleSystem;
} // namespace engine

namespace game {

/// The heavy creature. It smashes the ground before it, walks up to the player and smashes, or conjures a hazard in
/// its hand, turns and throws it. Its head is armoured: only while it is open, before a close smash in the `Alarm`
/// and `Fix` modes, does a hit take double and make it flinch.
class cGolem : public Enemy {
public:
    /// Alike in all but looks.
    ENGINE_NESTED_ENUM(Type, cGolem, cTitan)

    /// `Alarm` and `Fix` open their heads to smash and throw from where they stand; `Freeze` and `Normal` also walk
    /// up to the player, and `Normal` roams while it searches.
    ENGINE_NESTED_ENUM(Mode, Alarm, Fix, Freeze, Normal)

    Mode CreatureMode = Mode::Fix;
    Type EnemyType = Type::cGolem;
    Asset<Template> ImpactPrefab;     ///< where the smash lands; it does the harm
    Asset<Template> PossesionFX;      ///< where the hazard is conjured
    Asset<Template> PossesionPrefab;  ///< the hazard: a body and a `TimedBomb`
    Ref<SceneObject> PossesionPoint;  ///< the hand
    Ref<engine::ParticleSystem> FX;   ///< the open head's sparks
    Ref<engine::Light> HeadLight;
    Asset<AudioClip> RoarSound, WinceSound, ArmDownSound, MoveSound;

    cGolem();

    int EnemyMaxHealth() const override { return 3; }

    /// Opens or closes the head.
    void RevealHead(bool reveal);
    bool IsHeadOpen() const { return IsOpenHead; }

    void StateAppearStart();
    void StateAppear();
    void StateGroundSmashStart();
    void StateGroundSmash();
    void StateThrowHazardStart();
    void StateThrowHazard();
    void StateThrowHazardEnd();
    void StateDamageKnockBackStart() override;
    void StateDamageKnockBack() override;

    void FrameTick() override;
    static void Register(ClassTable<cGolem>& table);

private:
    void Appear() override;
    bool Roams() const override { return CreatureMode == Mode::Normal; }
    void ToAttackState() override;
    void ToCloseAttack() override { Enter(STATE(*this, StateGroundSmash)); }
    int DamageOf(const HitInfo& hit) const override { return hit.damage * (IsOpenHead ? 2 : 1); }
    void Flinch() override;
    void DropBelongings() override { PossesionObj.Destroy(); }

    void Throw();
    void BeginThrow();

    CarriedBomb PossesionObj;
    float StateTime[3] = {};
    int Phase = 0;
    bool HasActed[2] = {};
    bool IsOpenHead = false;
    bool HazardMoveFront = false; ///< walks up to the player before throwing
};

} // namespace game
