/*
 * Owns at most one bomb, from its making at the hand until it is let go or burst. Both ways out
 * empty the reference before they touch the bomb, so calling either again, or one after the other,
 * does nothing.
 */
#include "game/enemies/shots/CarriedBomb.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/enemies/shots/TimedBomb.h"

namespace game {

void CarriedBomb::Take(const Asset<Template>& bomb, const SceneObject& hand, Ref<SceneObject> target) {
    Destroy();
    Bomb = Instantiate(bomb, hand.Position(), hand.Rotation());
    const auto fuse = Bomb->GetComponent<TimedBomb>();
    fuse->Player = std::move(target);
    fuse->SetEnabled(false); // before it starts, so that its fuse counts from the release
}

void CarriedBomb::Hold(const SceneObject& hand) const {
    if (!Bomb) return;
    Bomb->SetPose(hand.Position(), hand.Rotation());
    const auto body = Bomb->GetComponent<RigidBody>();
    // Speed gathered between steps would otherwise pull the bomb off the hand and stay with it on
    // release.
    body->SetVelocity(Vector3::Zero);
    body->SetAngularVelocity(Vector3::Zero);
}

Ref<RigidBody> CarriedBomb::Release(SceneObject& thrower) {
    if (!Bomb) return nullptr;
    const Ref<SceneObject> bomb = std::exchange(Bomb, nullptr);
    bomb->GetComponent<TimedBomb>()->SetEnabled(true);
    // The bomb starts at the thrower's hand, so its first contact could otherwise be with the
    // thrower.
    IgnoreCollisions(*bomb, thrower);
    return bomb->GetComponent<RigidBody>();
}

void CarriedBomb::Destroy() {
    if (!Bomb) return;
    const Ref<SceneObject> bomb = std::exchange(Bomb, nullptr);
    bomb->GetComponent<TimedBomb>()->AutoDestroy();
}

} // namespace game
