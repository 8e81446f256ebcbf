/*
 * Watches a break animation each physics tick and runs the cleanup when it has ended. Either kind
 * of player works, and its reference is dropped on finishing so that the cleanup does not repeat.
 */
#include "game/setpieces/small/CliffB.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/RigidBody.h"

namespace game {

ENGINE_REGISTER(CliffB);

void CliffB::Register(ClassTable<CliffB>& table) {
    table.Field("Animation", &CliffB::Animation);
    table.Field("Animator", &CliffB::Animator);
    table.Field("StopRigidbodies", &CliffB::StopRigidbodies);
    table.Field("DestroyObj", &CliffB::DestroyObj);
    table.Field("DisableObjs", &CliffB::DisableObjs);
}

void CliffB::PhysicsTick() {
    if (Animation && !Animation->IsPlaying()) {
        Animation = nullptr;
        CleanUp();
    }
    // The animator has to be in BreakState by the first tick, or the cleanup starts at once.
    if (Animator && !Animator->IsInState(BreakState)) {
        Destroy(std::exchange(Animator, nullptr));
        CleanUp();
    }
}

void CliffB::CleanUp() {
    if (StopRigidbodies) {
        for (const Ref<engine::RigidBody>& body : Object().GetComponentsInChildren<engine::RigidBody>()) {
            if (body) body->SetVelocity(Vector3::Zero);
        }
    }
    if (DestroyObj) Destroy(Object(), RemovalDelay);
    for (const Ref<SceneObject>& object : DisableObjs) {
        if (object) object->SetActive(false);
    }
}

} // namespace game
