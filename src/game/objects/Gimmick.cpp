/*
 * Lends a stage object the player's body and gives it back. `TakeOver` records the rider and
 * starts the state; the ride then seats or hangs them, holds them in each step, and ends through
 * the matching undo. `PM` says who was last taken over, `SeatedIn` whether they are seated, and
 * the player's state machine whether the ride still runs. These can disagree after an
 * interruption, which `LetGoOfLostRider` settles.
 */
#include "game/objects/Gimmick.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "game/core/flow/GameManager.h"
#include "game/core/input/GameInput.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

constexpr float EchoTime = 0.1f; ///< seconds within which both reports of an entry have come

} // namespace

ENGINE_REGISTER(Gimmick);

Ref<PlayerBase> Gimmick::Arrival(const Collider& other) const {
    // A report 0.02 seconds after the take-over is dropped as an echo; one after 0.5 seconds
    // counts. Once the ride has ended, a new entry counts at once, however short the ride was.
    return IsRiding() && RideTime() < EchoTime ? nullptr : GetLivingPlayer(other);
}

void Gimmick::TakeOver(PlayerBase& player, StateMachine::PlayerState state) {
    // Both are set before the state changes, because its start method may already ask for the
    // rider or the ride time.
    PM = player.PlayerManager;
    TakenAt = Now();
    player.StateMachine->ChangeState(Object(), state);
}

// Needs an earlier `TakeOver` that has not been undone by `ReleaseRider`: there is no test for
// null here.
PlayerBase& Gimmick::Rider() const { return *PM->Base; }

bool Gimmick::IsRiding() const { return PM && Rider().StateMachine->Current().Holder == *this; }

bool Gimmick::RiderJumps() const { return IsRiding() && !GameManager::IsPaused() && Controls().AButton.Pressed; }

void Gimmick::HangRider(const SceneObject& grip) const {
    PlayerBase& player = Rider();
    player.LockControls = true;
    player.CurSpeed = 0;
    player.SetVelocity(Vector3::Zero);
    player._Rigidbody->SetKinematic(true);
    player.Object().SetPose(grip.Position(), LookRotation(-Forward()));
}

void Gimmick::UnhangRider(Ref<SceneObject> grip) const {
    PlayerBase& player = Rider();
    player.UnparentPlayer(grip);
    player.ReleaseBody();
    player.Mesh->SetLocalPosition(Vector3::Up * PlayerBase::StandingHeight);
}

void Gimmick::Seat(Ref<SceneObject> seat, Seating seating) {
    PlayerBase& player = Rider();
    SceneObject& root = player.Object();
    SeatedIn = seat;
    LabelShown = false;
    if (seating.KeepWorldPose) {
        root.SetParent(seat);
    } else {
        // At once, not at the ride's next step: until then the old world pose, read as a local one, would stand the
        // rider as far again from the seat as the seat is from the origin.
        root.SetParent(seat, Keep::LocalPose);
        root.SetLocalPosition(Vector3::Zero);
        root.SetLocalRotation({});
    }
    if (seating.Hold != Seating::Body::AsItIs) {
        player.SetVelocity(Vector3::Zero);
        player._Rigidbody->Continuous = true;
        player._Rigidbody->SetKinematic(seating.Hold == Seating::Body::Kinematic);
    }
    // Remembered so that `Unseat` switches the capsule on only if this seat switched it off.
    CapsuleWasOff = seating.CapsuleOff;
    if (seating.CapsuleOff) player.CapsuleCollider->SetEnabled(false);
}

void Gimmick::Seat(Ref<SceneObject> seat) { Seat(seat, Seating{}); }

void Gimmick::HoldRider(Name label) {
    PlayerBase& player = Rider();
    player.SetState(label);
    // Read back, not assumed: a label that the player did not take must not later count as lost.
    LabelShown = player.GetState() == label;
    player.LockControls = true;
    player.CurSpeed = 0;
}

void Gimmick::Unseat() {
    // `SeatedIn` doubles as the mark of being seated and is emptied below, so a second call
    // changes nothing.
    if (!PM || !PM->Base || !SeatedIn) return;
    PlayerBase& player = Rider();
    player.UnparentPlayer(std::exchange(SeatedIn, nullptr));
    player.ReleaseBody();
    if (std::exchange(CapsuleWasOff, false)) player.CapsuleCollider->SetEnabled(true);
    player.Mesh->SetLocalPosition(Vector3::Up * PlayerBase::StandingHeight);
    player.Mesh->SetLocalRotation({});
    LabelShown = false;
}

Ref<PlayerBase> Gimmick::ReleaseRider() {
    if (!PM) return nullptr;
    // Fetched first, and `PM` cleared last, because `Unseat` still finds the rider through it.
    const Ref<PlayerBase> player = PM->Base;
    Unseat();
    PM = nullptr;
    return player;
}

bool Gimmick::LetGoOfLostRider(Name label) {
    if (!PM || !PM->Base || !SeatedIn) return false;
    // A label counts as lost only after it was seen. A rider seated in this step, who has not yet
    // reported it, is kept; one who showed it and now reports another state is let go, even if the
    // machine still runs this ride.
    const bool hasLostLabel = !label.IsEmpty() && LabelShown && Rider().GetState() != label;
    if (IsRiding() && !hasLostLabel) return false;
    const Ref<PlayerCamera> camera = ReleaseRider()->Camera;
    // A camera that has already moved on to another state is left alone.
    if (camera && camera->CameraState == PlayerCamera::State::ObjectEvent)
        camera->ChangeState(PlayerCamera::State::Normal);
    return true;
}

} // namespace game
