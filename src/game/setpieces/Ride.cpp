/*
 * Ties a player to a seat and undoes it again: SeatRider parents and stills the body, HoldRider
 * renews the state label and the locks on each step, and ReleaseRider restores what seating
 * changed. A ride should look for a lost rider before holding, since holding sets the label again
 * and would hide the loss.
 */
#include "game/setpieces/Ride.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {

ENGINE_REGISTER(Ride);

void Ride::SeatRider(SceneObject& seat, Seating seating) {
    PlayerBase& player = Rider();
    SceneObject& root = player.Object();
    if (seating.KeepWorldPose) {
        root.SetParent(seat);
    } else {
        root.SetParent(seat);
        root.SetLocalPosition(Vector3::Zero);
        root.SetLocalRotation(Quaternion::Identity);
    }
    SeatedIn = seat;
    player.SetVelocity(Vector3::Zero);
    player._Rigidbody->Continuous = true;
    player._Rigidbody->SetKinematic(seating.Kinematic);
    CapsuleWasOff = seating.CapsuleOff;
    if (seating.CapsuleOff) player.CapsuleCollider->SetEnabled(false);
}

void Ride::HoldRider(Name label) {
    PlayerBase& player = Rider();
    player.SetState(label);
    LabelShown = player.GetState() == label;
    player.LockControls = true;
    player.CurSpeed = 0;
}

Ref<PlayerBase> Ride::ReleaseRider() {
    if (!PM) return nullptr;
    const Ref<PlayerBase> player = PM->Base;
    // Something else may have parented the player meanwhile, and that tie must stay.
    if (SeatedIn && player->Object().Parent() == SeatedIn) player->Object().SetParent(nullptr);
    player->ReleaseBody();
    if (std::exchange(CapsuleWasOff, false)) player->CapsuleCollider->SetEnabled(true);
    SeatedIn = nullptr;
    LabelShown = false;
    PM = nullptr;
    return player;
}

bool Ride::LetGoOfLostRider(Name label) {
    if (!PM || !PM->Base) return false;
    // A label that has not shown yet does not count as lost.
    if (IsRiding() && (!LabelShown || PM->Base->GetState() == label)) return false;
    ReleaseRider();
    return true;
}

} // namespace game
