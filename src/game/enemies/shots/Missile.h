#pragma once

#include "game/effects/ParticleGroup.h"
#include "game/enemies/shots/Ordnance.h"

namespace game {

/// A slow rocket that bursts on whatever it touches. It homes on the player for as long as its `Owner` lives.
class Missile : public Ordnance {
public:
    float speed = 0.15f;    ///< units per step
    float turnSpeed = 2.5f; ///< the share of the turn toward the player that it makes each second
    bool homing = true;
    Asset<Template> missileExplosion;
    ParticleGroup ExhaustFX;
    Ref<SceneObject> Owner; ///< set by a firer that wants it to home

    void OnPsychokinesis(Ref<SceneObject> holdPoint) override;
    void OnPsychoThrow(Vector3 velocity) override;
    void OnReleasePsycho() override;
    void OnDeflect(Ref<SceneObject> deflector);

    void PhysicsTick() override;
    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override { OnContactEnter(contact); }
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Missile>& table);

private:
    void SpawnBurst() override;
    void Fly();
    void Touch(SceneObject& other);

    Vector3 Direction;           ///< of its last free flight
    bool PsychoReleased = false; ///< dropped: it only falls
};

} // namespace game
