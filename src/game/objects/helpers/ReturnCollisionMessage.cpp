/*
 * Forwards physics callbacks and hit messages to RedirectTo under the names that its own handlers
 * would have, so the receiver can act as if it had been touched itself. Each handler checks its
 * flag and then hands over to Relay, which does the sending. The flags are independent:
 * TriggerStay works with Trigger off.
 */
#include "game/objects/helpers/ReturnCollisionMessage.h"

#include "engine/physics/Contact.h"
#include "game/player/attacks/HitInfo.h"

namespace game {

ENGINE_REGISTER(ReturnCollisionMessage);

void ReturnCollisionMessage::Register(ClassTable<ReturnCollisionMessage>& table) {
    table.Field("RedirectTo", &ReturnCollisionMessage::RedirectTo);
    table.Field("CollisionStay", &ReturnCollisionMessage::CollisionStay);
    table.Field("CollisionExit", &ReturnCollisionMessage::CollisionExit);
    table.Field("Trigger", &ReturnCollisionMessage::Trigger);
    table.Field("TriggerStay", &ReturnCollisionMessage::TriggerStay);
    table.Field("TriggerExit", &ReturnCollisionMessage::TriggerExit);
    table.Field("ReturnOnHit", &ReturnCollisionMessage::ReturnOnHit);
    table.Field("ReturnOnExplosion", &ReturnCollisionMessage::ReturnOnExplosion);
    // These two are not overrides like the contact and volume callbacks, so they are listed here
    // to be reached by name.
    table.Method("OnHit", &ReturnCollisionMessage::OnHit);
    table.Method("OnExplosion", &ReturnCollisionMessage::OnExplosion);
}

void ReturnCollisionMessage::OnContactEnter(const Contact& contact) { Relay("OnContactEnter", contact); }

void ReturnCollisionMessage::OnContactStay(const Contact& contact) {
    if (CollisionStay) Relay("OnContactStay", contact);
}

void ReturnCollisionMessage::OnContactExit(const Contact& contact) {
    if (CollisionExit) Relay("OnContactExit", contact);
}

void ReturnCollisionMessage::OnVolumeEnter(Collider& other) {
    if (Trigger) Relay("OnVolumeEnter", other);
}

void ReturnCollisionMessage::OnVolumeStay(Collider& other) {
    if (TriggerStay) Relay("OnVolumeStay", other);
}

void ReturnCollisionMessage::OnVolumeExit(Collider& other) {
    if (TriggerExit) Relay("OnVolumeExit", other);
}

void ReturnCollisionMessage::OnHit(const HitInfo& hit) {
    if (ReturnOnHit) Relay("OnHit", hit);
}

void ReturnCollisionMessage::OnExplosion(const HitInfo& hit) {
    // Sent as OnHit, so the receiver needs no explosion handler. ReturnOnHit has no say here.
    if (ReturnOnExplosion) Relay("OnHit", hit);
}

// Without a RedirectTo the message is dropped silently.
void ReturnCollisionMessage::Relay(Name message, const Argument& argument) const {
    if (RedirectTo) RedirectTo->Send(message, argument);
}

} // namespace game
