/*
 * Frees the parasol's body on the first hit and, after a throw, passes hits on to what it touches.
 */
#include "game/objects/props/Parasol.h"

#include "engine/Physics.h"
#include "engine/render/Renderer.h"

namespace game {

ENGINE_REGISTER(Parasol);

void Parasol::OnHit(const HitInfo& hit) {
    RigidBody->SetKinematic(false);
    Launch(*RigidBody, hit);
}

void Parasol::FrameTick() {
    if (Renderer) OnPsiFX(*Renderer, IsPsychokinesis);
}

void Parasol::OnContactEnter(const Contact& contact) {
    TakeRam(contact.OtherObject());
    // PsychoThrown is not cleared here, so it goes on striking until the next grab.
    if (PsychoThrown) contact.OtherObject().Send("OnHit", ThrowHit());
}

} // namespace game
