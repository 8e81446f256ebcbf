/*
 * Runs one ride through phases that do not return: Armed, Hanging, Flying, Spent. Entering the
 * trigger hands the player over, StateBungeeStart hangs them on PlayerPoint, the animation's
 * OnJumpFrame lets them go, and landing ends the ride. StateBungee chooses between Hang and Fly by
 * the phase, and PhysicsTick ends the ride when the rider is lost on the way.
 */
#include "game/objects/rides/Bungee.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/core/helpers/Helper.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

constexpr float SpeedPerSpd = 5;
constexpr Vector3 HangingMeshOffset{0.045f, 0.8f, -0.175f};

// Seconds.
constexpr float CameraTime = 6.5f;
constexpr float PullCueTime = 3;
constexpr float PullTime = 3.25f;

} // namespace

ENGINE_REGISTER(Bungee);

void Bungee::Register(ClassTable<Bungee>& table) {
    table.Base<Gimmick>();
    table.Field("Spd", &Bungee::Spd);
    table.Field("TargetObj", &Bungee::TargetObj);
    table.Field("MotSpd", &Bungee::MotSpd);
    table.Field("Animator", &Bungee::Animator);
    table.Field("PlayerPoint", &Bungee::PlayerPoint);
    table.Field("BungeeSound", &Bungee::BungeeSound);
    table.Field("JumpSounds", &Bungee::JumpSounds);
    table.Field("WindSounds", &Bungee::WindSounds);
    table.Field("Audio", &Bungee::Audio);
    table.ReadOnly("BungeeState", &Bungee::BungeeState);
    table.ReadOnly("StartTime", &Bungee::StartTime);
    table.Method("OnJumpFrame", &Bungee::OnJumpFrame);
    table.Method("OnWindSound", &Bungee::OnWindSound);
    table.Method("StateBungeeStart", &Bungee::StateBungeeStart);
}

void Bungee::OnVolumeEnter(Collider& other) {
    const auto player = GetPlayer(other);
    // The last test turns away a player who is already riding a sling, this one or another.
    if (!player || BungeeState != Phase::Armed || player->StateMachine->Current().MethodName == "StateBungee") return;
    Animator->SetTrigger("On Trigger");
    Audio->PlayOneShot(BungeeSound);
    TakeOver(*player, STATE(*this, StateBungee));
    player->Camera->PlayObjectEvent(CameraTime, "Bungee",
                                    MakeCameraRequest(CameraMode::DoubleDistance, Position(), Position() + Forward()));
}

void Bungee::StateBungeeStart() {
    Rider().SetState("Bungee");
    BungeeState = Phase::Hanging;
    Rider().Object().SetParent(PlayerPoint);
    Hang();
}

void Bungee::StateBungee() {
    Rider().SetState("Bungee");
    if (BungeeState == Phase::Hanging) Hang();
    else Fly();
}

void Bungee::Hang() {
    PlayerBase& player = Rider();
    // The cue runs a quarter of a second ahead: between 3 and 3.25 seconds the fall is still
    // named, but with the pull's cue.
    player.PlayAnimation(RideTime() < PullTime ? "Tarzan Fall" : "Tarzan Pull",
                         RideTime() < PullCueTime ? "On Tarzan Fall" : "On Tarzan Pull");
    HangRider(*PlayerPoint);
    player.Mesh->SetLocalPosition(HangingMeshOffset);
    player.GeneralMeshRotation = player.Rotation();
}

void Bungee::OnJumpFrame() {
    // The event can come after the rider is lost, and then there is nobody to throw.
    if (BungeeState != Phase::Hanging || !IsRiding()) return;
    BungeeState = Phase::Flying;
    StartTime = Now();
    UnhangRider(PlayerPoint);
    // A target of exactly zero counts as none, so the world's origin cannot be aimed at. Just the
    // direction is kept from this; a Spd of 10 gives a launch at 50.
    const Vector3 aim = TargetObj == Vector3::Zero ? Forward() + Up() / 2 : TargetObj - Rider().Position();
    Arc.Start(Rider(), Normalized(aim) * Spd * SpeedPerSpd, Flight::LeaningPitch);
    Audio->PlayOneShot(JumpSounds.OrNone(0), 2);
    Audio->PlayOneShot(JumpSounds.OrNone(1));
}

void Bungee::OnWindSound() { Audio->PlayOneShot(Helper::PickRandom(WindSounds)); }

void Bungee::Fly() {
    PlayerBase& player = Rider();
    Arc.Animate(Arc.Climb() > Flight::SinkingSpeed);
    if (Arc.Climb() > 0) {
        Arc.FlyLocked(Flight::ArcGravity);
        Arc.TurnMesh(Arc.Aimed(Flight::HeadFirstPitch));
        player.GeneralMeshRotation = Arc.MeshLaunchRot;
    } else {
        player.PoseMesh();
        Arc.FlyFree();
    }
    // A flight must last a little before contact counts, or the ground at the start could end it
    // at once.
    if ((player.FrontalCollision || player.IsGrounded()) && Since(StartTime) > Flight::Shortest) {
        // Set before the landing, so that PhysicsTick does not take the finished ride for a lost
        // one.
        BungeeState = Phase::Spent;
        TouchDown(player);
    }
}

// A hit, a death or another gimmick may have taken the rider away.
void Bungee::PhysicsTick() {
    const bool isInUse = BungeeState == Phase::Hanging || BungeeState == Phase::Flying;
    if (!isInUse || !PM || IsRiding()) return;
    // A hanging rider is still attached to PlayerPoint; a flying one was freed in OnJumpFrame.
    if (std::exchange(BungeeState, Phase::Spent) == Phase::Hanging) UnhangRider(PlayerPoint);
    ReleaseCamera();
}

void Bungee::ReleaseCamera() const {
    PlayerCamera& camera = *Rider().Camera;
    // A camera that has meanwhile gone into another state is left alone.
    if (camera.CameraState == PlayerCamera::State::ObjectEvent) camera.ChangeState(PlayerCamera::State::Normal);
}

} // namespace game
