#pragma once

#include "game/Engine.h"

namespace engine {
class RigidBody;
}

namespace game {

class HomingSmashChain;

/// A dead enemy: its model as jointed bodies, with a body on the root too. It tumbles for a moment, then bursts, drops
/// its bonus and falls to pieces.
class EnemyRagdoll : public Component {
public:
    Vector2 ExplosionDelay;     ///< least and most seconds before a contact can burst it
    Vector2 Duration;           ///< least and most seconds before it bursts by itself
    float AngularMultplier = 5; ///< speeds up each body's spin in every step, as far as `MaxAngularSpeed`
    float MaxAngularSpeed = 15; ///< radians per second
    Ref<SceneObject> Center;    ///< where the burst happens
    float ExplosionForce = 5;   ///< units per second, given to the pieces
    float ExplosionForceRadius = 5;
    Asset<Template> SmashChain;
    int BonusCount = 1;
    Asset<Template> BonusObject;
    Asset<Template> ExplosionFX;
    bool Detach = true;             ///< leaves loose pieces, or else vanishes
    bool ExplodeOnCollision = true; ///< without it, only a wreck that carries a smash ever bursts
    float Radius = 2;               ///< within which the burst hits things on `LayerMask`
    engine::LayerMask LayerMask;

    // Set by the dying enemy.
    Ref<SceneObject> Player;
    bool IsChainTarget = false; ///< carries a smash
    int ChainLevel = 0;

    bool Exploded = false;

    void Explode();

    void OnStarted() override;
    void PhysicsTick() override;
    void OnContactEnter(const Contact& contact) override { OnContactStay(contact); }
    void OnContactStay(const Contact& contact) override;
    static void Register(ClassTable<EnemyRagdoll>& table);

private:
    void SpinUp() const;
    void OnBreak() const;
    void DoDetach();

    List<Ref<RigidBody>> RigidBodies;
    Ref<HomingSmashChain> Chain;
    float RagdollTime = 0; ///< its age in seconds
    float ExplodeTime = 0;
};

} // namespace game
