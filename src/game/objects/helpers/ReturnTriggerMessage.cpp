/*
 * Stands in for another object as the target of hits and other attack messages, passing each on to
 * ReturnTo under the same name and with the same argument. The exception is a hit with Stun set,
 * which goes out as a different message.
 */
#include "game/objects/helpers/ReturnTriggerMessage.h"

#include "game/player/attacks/HitInfo.h"

namespace game {

ENGINE_REGISTER(ReturnTriggerMessage);

void ReturnTriggerMessage::Register(ClassTable<ReturnTriggerMessage>& table) {
    table.Field("ReturnTo", &ReturnTriggerMessage::ReturnTo);
    table.Field("Stun", &ReturnTriggerMessage::Stun);
    table.Method("OnHit", &ReturnTriggerMessage::OnHit);
    table.Method("OnFlash", &ReturnTriggerMessage::OnFlash);
    table.Method("OnHitDestroy", &ReturnTriggerMessage::OnHitDestroy);
    table.Method("OnPsychoShock", &ReturnTriggerMessage::OnPsychoShock);
    table.Method("OnAttract", &ReturnTriggerMessage::OnAttract);
    table.Method("SetChainProperties", &ReturnTriggerMessage::SetChainProperties);
}

void ReturnTriggerMessage::OnHit(const HitInfo& hit) {
    // The receiver gets this object's name in place of the hit, so it can tell which part was
    // struck, but learns nothing of the hitter or the damage.
    if (Stun) Relay("StunEnemy", Object().GetName(), Receiver::Required);
    else Relay("OnHit", hit, Receiver::Required);
}

void ReturnTriggerMessage::OnFlash() { Relay("OnFlash"); }

void ReturnTriggerMessage::OnHitDestroy(const HitInfo& hit) { Relay("OnHitDestroy", hit, Receiver::Required); }

void ReturnTriggerMessage::OnPsychoShock(Ref<SceneObject> sender) { Relay("OnPsychoShock", sender); }

void ReturnTriggerMessage::OnAttract(Ref<SceneObject> sender) { Relay("OnAttract", sender); }

void ReturnTriggerMessage::SetChainProperties(int context) { Relay("SetChainProperties", context); }

// The hit messages ask for Receiver::Required, while the others leave the default. With no
// ReturnTo, nothing is sent in either case.
void ReturnTriggerMessage::Relay(Name message, const Argument& argument, Receiver receiver) const {
    if (ReturnTo) ReturnTo->Send(message, argument, receiver);
}

} // namespace game
