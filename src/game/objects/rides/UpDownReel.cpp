/*
 * Lifts a hanging player on a handle and lowers the handle again once it is free. OnVolumeEnter
 * sets Raise and restarts CurLerpTime; PhysicsTick then moves the handle up or down by that flag,
 * while the rider's state holds the body under it. A jump, seen in FrameTick, and a lost rider,
 * seen in WindUp, both go through OnUpReelExit, which clears PM and starts the descent.
 */
#include "game/objects/rides/UpDownReel.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

constexpr float HandleHeight = 1; ///< from the grip up to where the rope is tied
constexpr float HangingDepth = 0.75f;
constexpr float ShortestRide = 0.1f;      ///< seconds
constexpr float RopeScalePerUnit = 6.35f; ///< the rope's mesh is one over this long
constexpr float RopeDimmest = 0.75f;
constexpr float RopePulseRate = 10; ///< radians per second

/// Far from the origin, a child's position reads back less exactly than vectors compare.
constexpr float ArrivalTolerance = 0.001f;

} // namespace

ENGINE_REGISTER(UpDownReel);

void UpDownReel::Register(ClassTable<UpDownReel>& table) {
    table.Base<Gimmick>();
    table.Priority(AfterPlayer);
    table.Field("Height", &UpDownReel::Height);
    table.Field("Height2", &UpDownReel::Height2);
    table.Field("Time", &UpDownReel::Time);
    table.Field("Rope", &UpDownReel::Rope);
    table.Field("Handle", &UpDownReel::Handle);
    table.Field("HandleModel", &UpDownReel::HandleModel);
    table.Field("HomingTarget", &UpDownReel::HomingTarget);
    table.Field("Animation", &UpDownReel::Animation);
    table.Field("Audio", &UpDownReel::Audio);
    table.Field("AudioLoop", &UpDownReel::AudioLoop);
    table.ReadOnly("Raise", &UpDownReel::Raise);
    table.ReadOnly("ReachedApex", &UpDownReel::ReachedApex);
    table.ReadOnly("TopPos", &UpDownReel::TopPos);
    table.ReadOnly("BottomPos", &UpDownReel::BottomPos);
    table.ReadOnly("CurLerpTime", &UpDownReel::CurLerpTime);
    table.Method("StateUpReelStart", &UpDownReel::StateUpReelStart);
}

void UpDownReel::OnStarted() {
    // The ends are worked out once, so they do not follow a reel that is moved later. A Height2 of
    // 5 puts the top 6 units up.
    TopPos = Position() + Up() * (Height2 + HandleHeight);
    BottomPos = Position() + Up() * (Height + HandleHeight);
    Handle->SetPosition(BottomPos);
    CurLerpTime = 1;
}

void UpDownReel::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    if (!player || player->Is(PlayerBase::Prefab::ironel) || player->Is(PlayerBase::Prefab::veska)) return;
    // Someone already on a reel is not taken again, which would restart the ride.
    if (player->StateMachine->Current().MethodName == "StateUpReel") return;
    TakeOver(*player, STATE(*this, StateUpReel));
    HomingTarget->SetTag("Untagged");
    Raise = true;
    // The handle itself stays where it is, so a player may catch it on its way down and ride up
    // from there.
    CurLerpTime = 0;
}

void UpDownReel::StateUpReelStart() {
    Rider().SetState("UpReel");
    Hang();
}

void UpDownReel::Hang() {
    SceneObject& body = Rider().Object();
    body.SetParent(HandleModel);
    body.SetLocalPosition(Vector3::Down * HangingDepth);
    body.SetLocalRotation(Quaternion::Identity);
    Rider().SetVelocity(Vector3::Zero);
}

void UpDownReel::StateUpReel() {
    PlayerBase& player = Rider();
    // A hit shakes the rider loose even when it does no harm, and then leaves them in this state.
    if (player.Object().Parent() != HandleModel) Hang();
    player.SetState("UpReel");
    player.PlayAnimation("Up Reel", "On Up Reel");
    player.LockControls = true;
    player.GeneralMeshRotation = player.Rotation();
    player.CurSpeed = 0;
}

void UpDownReel::PhysicsTick() {
    // The count stops at 1 and serves two ends: the handle's gain in speed and the age of the
    // ride.
    CurLerpTime = Min(CurLerpTime + StepLength, 1.0f);
    if (Raise) WindUp();
    else WindDown();
}

bool UpDownReel::MoveHandle(Vector3 goal) {
    // The stride is in units per physics step and grows from near zero: with a Time of 2 and a
    // count of 1 it is 1 - cos(45 degrees), about 0.29. A Time of zero takes the handle to its
    // goal in one step.
    const float stride = Time > 0 ? 1 - Cos(Pi / 2 * CurLerpTime / Time) : Infinity;
    if (Handle->Position() != goal) Handle->SetPosition(MoveTowards(Handle->Position(), goal, stride));
    return Distance(Handle->Position(), goal) < ArrivalTolerance;
}

void UpDownReel::WindUp() {
    AudioLoop->Mute = ReachedApex;
    // MoveHandle stands first because the handle has to be moved in each step; the exchange lets
    // the arrival sound once per ride.
    if (MoveHandle(TopPos) && !std::exchange(ReachedApex, true)) {
        Animation->Play();
        Audio->Play();
    }
    // Without a player the handle goes down at once. A ride no older than a tenth of a second is
    // not yet counted as lost.
    if (!PM) StartLowering();
    else if (!IsRiding() && CurLerpTime > ShortestRide) OnUpReelExit(Rider());
}

void UpDownReel::WindDown() {
    const bool isDown = MoveHandle(BottomPos);
    AudioLoop->Mute = isDown;
    if (isDown && HomingTarget->Tag() == "Untagged") HomingTarget->SetTag("HomingTarget");
}

void UpDownReel::FrameTick() {
    SceneObject& rope = Rope->Object();
    const float length = Distance(Position(), HandleModel->Position() + HandleModel->Up() * HandleHeight);
    // A length of 2 units gives a scale of 12.7.
    rope.SetLocalScale(rope.LocalScale().WithZ(length * RopeScalePerUnit));
    Rope->Properties().SetFloat("_Intensity", Lerp(RopeDimmest, 1, Abs(Cos(RopePulseRate * Now()))));

    if (!RiderJumps()) return;
    Rider().JumpOff();
    OnUpReelExit(Rider());
}

void UpDownReel::OnUpReelExit(PlayerBase& player) {
    // The ride may have ended already or passed to another player, and then there is nothing to
    // undo.
    if (!PM || PM->Base != player) return;
    // Something else may hold the player by now.
    if (player.Object().Parent() == HandleModel) {
        player.ReleaseBody();
        player.Object().SetParent(nullptr);
    }
    PM = nullptr;
    StartLowering();
}

void UpDownReel::StartLowering() {
    HomingTarget->SetTag("HomingTarget");
    // Clearing ReachedApex lets the next arrival sound again, and the zero count below makes the
    // descent start slowly.
    Raise = ReachedApex = false;
    CurLerpTime = 0;
}

} // namespace game
