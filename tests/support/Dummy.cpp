/*
 * Builds a target out of a trigger sphere and a recorder, whose handlers are registered by name
 * although they are private.
 */
#include "tests/support/Dummy.h"

#include "engine/Physics.h"

namespace game {

ENGINE_REGISTER(Dummy);

void Dummy::Register(ClassTable<Dummy>& table) {
    table.Method("OnHit", &Dummy::OnHit);
    table.Method("SetChainProperties", &Dummy::SetChainProperties);
    table.Method("OnFlash", &Dummy::OnFlash);
}

Ref<Dummy> Dummy::Place(Vector3 position, Name layer) {
    const auto object = CreateObject("Dummy");
    object->SetPosition(position);
    object->SetLayer(Layer(layer));
    // Only dummies on the enemies' layer get the tag; one on another layer stays without it.
    if (layer == "Enemy") object->SetTag("HomingTarget");
    object->AddComponent<SphereCollider>()->SetTrigger(true);
    return object->AddComponent<Dummy>();
}

} // namespace game
