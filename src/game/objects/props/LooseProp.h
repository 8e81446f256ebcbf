#pragma once

#include "game/objects/PsiObject.h"
#include "game/objects/props/Pushes.h"

namespace game {

/// A prop in the simulation, which hits knock about and psychokinesis holds and throws.
class LooseProp : public PsiObject {
public:
    Ref<engine::Renderer> Renderer; ///< takes the grab highlight; optional
    bool IsPsychokinesis = false;   ///< held
    bool PsychoThrown = false;

    virtual void OnHit(const HitInfo& hit) = 0;
    virtual void OnExplosion(const HitInfo& blast) = 0;

    /// From now on it is drawn toward a spot behind `holdPoint`.
    void OnPsychokinesis(Ref<SceneObject> holdPoint);
    void OnReleasePsycho();
    void OnPsychoThrow(Vector3 pushVelocity);

    void OnLoaded() override;
    void PhysicsTick() override;
    static void Register(ClassTable<LooseProp>& table);

protected:
    virtual Ref<SceneObject> HolderOf(SceneObject& holdPoint) const = 0;

    /// When `other` is the high-speed character at full tilt, both take a hit.
    void TakeRam(SceneObject& other);

    /// The hit that it deals in flight.
    HitInfo ThrowHit() const;

    Ref<engine::RigidBody> RigidBody;
    Ref<SceneObject> PlayerTransform; ///< who holds or rides it, and afterwards gets the credit for its hits

private:
    Ref<SceneObject> PlayerPos; ///< the hold point
    Vector3 FlightVelocity;     ///< as the step began: by the time a contact is reported, it has stopped the body
};

} // namespace game
