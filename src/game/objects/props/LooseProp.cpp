/*
 * Carries a prop through being grabbed, held, thrown or let go, and leaves what a hit does to the
 * derived classes. A grab stores the hold point and the holder, and PhysicsTick then steers the
 * body by its velocity until a release or a throw. While PsychoThrown is set, PhysicsTick also
 * keeps the flight velocity from which ThrowHit builds its hit.
 */
#include "game/objects/props/LooseProp.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/player/PlayerBase.h"

namespace game {

ENGINE_REGISTER(LooseProp);

void LooseProp::Register(ClassTable<LooseProp>& table) {
    table.Base<PsiObject>();
    table.Field("Renderer", &LooseProp::Renderer);
    table.ReadOnly("IsPsychokinesis", &LooseProp::IsPsychokinesis);
    table.ReadOnly("PsychoThrown", &LooseProp::PsychoThrown);
    table.Method("OnHit", &LooseProp::OnHit);
    table.Method("OnExplosion", &LooseProp::OnExplosion);
    table.Method("OnPsychokinesis", &LooseProp::OnPsychokinesis);
    table.Method("OnReleasePsycho", &LooseProp::OnReleasePsycho);
    table.Method("OnPsychoThrow", &LooseProp::OnPsychoThrow);
}

void LooseProp::OnLoaded() { RigidBody = GetComponent<engine::RigidBody>(); }

void LooseProp::PhysicsTick() {
    if (PsychoThrown) FlightVelocity = RigidBody->Velocity();
    if (!IsPsychokinesis) return;
    // When the holder or the hold point has gone, the prop is dropped, as it would otherwise hang
    // without gravity.
    if (!PlayerTransform || !PlayerPos) return OnReleasePsycho();
    RigidBody->SetVelocity(HoldVelocity(*PlayerPos));
}

void LooseProp::OnPsychokinesis(Ref<SceneObject> holdPoint) {
    if (!holdPoint) return;
    IsPsychokinesis = true;
    // Catching a thrown prop ends its flight, so it deals no more hits while held.
    PsychoThrown = false;
    RigidBody->SetUseGravity(false);
    // A kinematic body would not follow the velocity that PhysicsTick sets.
    RigidBody->SetKinematic(false);
    PlayerPos = holdPoint;
    PlayerTransform = HolderOf(*holdPoint);
}

void LooseProp::OnReleasePsycho() {
    // PlayerTransform is kept on purpose, since ThrowHit still names the thrower after the
    // release.
    PlayerPos = nullptr;
    IsPsychokinesis = false;
    RigidBody->SetUseGravity(true);
}

void LooseProp::OnPsychoThrow(Vector3 pushVelocity) {
    OnReleasePsycho();
    PsychoThrown = true;
    RigidBody->AddForce(pushVelocity, ForceMode::VelocityChange);
    // Read at once, because a contact may come before the next PhysicsTick refreshes it.
    FlightVelocity = RigidBody->Velocity();
}

void LooseProp::TakeRam(SceneObject& other) {
    const auto rammer = FindRammer(other);
    if (!rammer) return;
    rammer->OnHurtEnter(HurtKind::Enemy);
    OnHit(RamHit(*rammer));
}

HitInfo LooseProp::ThrowHit() const { return {PlayerTransform, FlightVelocity, 1}; }

} // namespace game
