#include "game/objects/Gimmick.h"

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
    return IsRiding() && RideTime() < EchoTime ? nullptr : GetLivingPlayer(other);
}

void Gimmick::TakeOver(PlayerBase& player, StateMachine::PlayerState state) {
    PM = player.PlayerManager;
    TakenAt = Now();
    player.StateMachine->ChangeState(Object(), state);
}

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

void Gimmick::Seat(Ref<SceneObject> seat) {
    SeatedIn = seat;
    // At once, not at the ride's next step: until then the old world pose, read as a local one, would stand the rider
    // as far again from the seat as the seat is from the origin.
    Rider().Object().SetParent(seat, Keep::LocalPose);
    Rider().Object().SetLocalPosition(Vector3::Zero);
    Rider().Object().SetLocalRotation({});
}

void Gimmick::Unseat() {
    if (!PM || !SeatedIn) return;
    PlayerBase& player = Rider();
    player.UnparentPlayer(std::exchange(SeatedIn, nullptr));
    player.ReleaseBody();
    player.Mesh->SetLocalPosition(Vector3::Up * PlayerBase::StandingHeight);
    player.Mesh->SetLocalRotation({});
}

bool Gimmick::LetGoOfLostRider() {
    if (!PM || !SeatedIn || IsRiding()) return false;
    Unseat();
    const Ref<PlayerCamera> camera = Rider().Camera;
    if (camera && camera->CameraState == PlayerCamera::State::ObjectEvent)
        camera->ChangeState(PlayerCamera::State::Normal);
    return true;
}

} // namespace game
