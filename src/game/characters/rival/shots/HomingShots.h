#pragma once

#include "game/player/attacks/AttackBase.h"

namespace game {

/// A shot that flies a fixed distance each physics step, turning toward its target, and bursts at the first thing
/// that it touches or after three seconds. It goes on flying when its owner has changed state or died.
class HomingShot : public AttackBase {
public:
    Asset<Template> ExplosionFX;
    Ref<SceneObject> ClosestTarget;
    float StartTime = 0;

    static constexpr float Lifetime = 3; ///< seconds

    void OnStarted() override;
    void PhysicsTick() override;
    static void Register(ClassTable<HomingShot>& table);

protected:
    virtual void Steer() = 0;
    virtual float Travel() const = 0; ///< units per physics step
    virtual bool Strike() = 0;        ///< whether the attack touched anything
    virtual bool HasLostTarget() const { return false; }

    bool IsEnemyTarget() const;
    /// Turns toward the target by a share of the way, or all of it at 1.
    void TurnToTarget(float share);

private:
    void Explode();
    bool HasExploded = false;
};

/// The ball of a psychic shot: it homes on the nearest target in plain sight, stuns an enemy that is not stunned yet,
/// and hits the rest.
class SmashBall final : public HomingShot {
public:
    float Speed = 60; ///< hundredths of a unit per physics step, and the push of a hit

    static void Register(ClassTable<SmashBall>& table);

private:
    void Steer() override;
    float Travel() const override { return Speed * 0.01f; }
    bool Strike() override;
};

/// One laser of the lock-on volley: it follows its marked target, and bursts at once when that is gone.
class HomingLaser final : public HomingShot {
public:
    static void Register(ClassTable<HomingLaser>& table);

private:
    void Steer() override;
    float Travel() const override;
    bool Strike() override;
    bool HasLostTarget() const override { return !ClosestTarget; }
};

/// The launcher's missile: it flies straight at the enemy found at launch, or straight on.
class FireBall final : public HomingShot {
public:
    static void Register(ClassTable<FireBall>& table);

private:
    void Steer() override;
    float Travel() const override;
    bool Strike() override;
};

} // namespace game
