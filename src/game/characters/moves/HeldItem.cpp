/*
 * Keeps one spawned object at a character's hand until it is thrown, released or destroyed, and
 * handles the camera, crosshair and turning for a first-person aim. Item is the only state: Take
 * fills it after destroying what was there, and each way of letting go empties it. The aiming
 * functions store nothing and work on the player passed in.
 */
#include "game/characters/moves/HeldItem.h"

#include "engine/physics/RigidBody.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"

namespace game {
namespace {

Vector3 Grip(const SceneObject& hand, float grip) { return hand.Position() - hand.Forward() * grip; }

} // namespace

void HeldItem::Take(const Asset<Template>& item, SceneObject& hand, float grip, Quaternion facing, Quaternion turn) {
    Drop();
    Item = Instantiate(item, Grip(hand, grip), facing * turn, &hand);
    if (!Item) return;
    if (const auto body = Item->GetComponent<RigidBody>()) body->SetVelocity(Vector3::Zero);
}

void HeldItem::Keep(const SceneObject& hand, float grip, Quaternion facing) const {
    if (!Item) return;
    Item->SetPose(Grip(hand, grip), facing);
    // Clears the speed gathered since the last call; a kinematic body is not driven by its
    // velocity.
    if (const auto body = Item->GetComponent<RigidBody>(); body && !body->IsKinematic()) body->SetVelocity({});
}

Ref<SceneObject> HeldItem::Throw(Vector3 forward, Vector3 impulse) {
    // Detached first, so that the hand no longer moves it. An empty hand returns none.
    const Ref<SceneObject> thrown = Release();
    if (!thrown) return thrown;
    if (forward != Vector3::Zero) thrown->SetRotation(LookRotation(forward));
    if (const auto body = thrown->GetComponent<RigidBody>()) {
        // A kinematic body does not respond to forces, so this must come before the impulse.
        body->SetKinematic(false);
        // The extra 10 points along the item's own up, after the turn to the throw's heading.
        body->AddForce(impulse + thrown->Up() * 10, ForceMode::Impulse);
    }
    return thrown;
}

Ref<SceneObject> HeldItem::Release() {
    // Empties the hand before the item is touched, so IsHeld is already false.
    const Ref<SceneObject> item = std::exchange(Item, nullptr);
    if (item) item->SetParent(nullptr);
    return item;
}

void HeldItem::Drop() {
    if (const Ref<SceneObject> item = std::exchange(Item, nullptr)) Destroy(item);
}

namespace FirstPersonAim {

void Begin(PlayerBase& player) {
    if (player.Camera) player.Camera->ChangeState(PlayerCamera::State::FirstPerson);
    if (player.HUD) player.HUD->UseCrosshair(false);
}

void End(PlayerBase& player) {
    if (player.HUD) player.HUD->UseCrosshair(true);
    // A camera that has since gone to another state is left alone.
    if (player.Camera && player.Camera->CameraState == PlayerCamera::State::FirstPerson) {
        player.Camera->ChangeState(PlayerCamera::State::EventFadeOut);
    }
}

void TurnToView(PlayerBase& player, float rate) {
    if (!player.Camera) return;
    // Flattened so that the body stays upright. A camera straight above gives no direction, and
    // the player is not turned.
    const Vector3 view = (player.Position() - player.Camera->Position()).WithY(0);
    if (view != Vector3::Zero) player.SetRotation(Slerp(player.Rotation(), LookRotation(view), StepLength * rate));
}

} // namespace FirstPersonAim

} // namespace game
