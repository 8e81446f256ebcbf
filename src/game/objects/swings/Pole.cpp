/*
 * Lets a character who enters the trigger hang from a bar, spin around it and be flung off.
 * StatePole() moves and turns the rider and goes from the catch to the spin by time alone, while
 * FrameTick() listens for the press that ends the spin; they meet in `PoleState`. The prompt's
 * clip keeps pace with the spin, and its events open and shut `CanJump`, which decides between
 * Launch() and Drop(). After a launch, Fly() leads through a straight part, an arc without
 * steering and then a steered one.
 */
#include "game/objects/swings/Pole.h"

#include "engine/Physics.h"
#include "engine/animation/ClipPlayer.h"
#include "game/core/audio/Sounds.h"
#include "game/core/helpers/Helper.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

// Seconds.
constexpr float CatchLength = 0.615f;
constexpr float PromptDelay = 0.7f;  ///< after the catch
constexpr float LaunchDelay = 0.15f; ///< after the press
constexpr float StraightTimePerPower = 0.025f;

constexpr float DropHop = 12; ///< units per second
constexpr int TurnSound = 0, LaunchSound = 1;

} // namespace

ENGINE_REGISTER(Pole);

void Pole::Register(ClassTable<Pole>& table) {
    table.Base<Gimmick>();
    table.Priority(AfterPlayer);
    table.Field("Radius", &Pole::Radius);
    table.Field("Height", &Pole::Height);
    table.Field("Power", &Pole::Power);
    table.Field("Pitch", &Pole::Pitch);
    table.Field("Yaw", &Pole::Yaw);
    table.Field("Rotation_Time", &Pole::Rotation_Time);
    table.Field("Out_Time", &Pole::Out_Time);
    table.Field("Collider", &Pole::Collider);
    table.Field("Bar", &Pole::Bar);
    table.Field("PoleSign", &Pole::PoleSign);
    table.Field("PoleSignAnimation", &Pole::PoleSignAnimation);
    table.Field("PoleFX", &Pole::PoleFX);
    table.Field("ClipPool", &Pole::ClipPool);
    table.Field("WindSounds", &Pole::WindSounds);
    table.Field("PoleSource", &Pole::PoleSource);
    table.ReadOnly("CanJump", &Pole::CanJump);
    table.Method("SwitchBool", &Pole::SwitchBool);
    table.Method("PlayPoleAudio", &Pole::PlayPoleAudio);
    table.Method("StatePoleStart", &Pole::StatePoleStart);
}

// The object stands at one end of the bar, so the trigger and the grip go half the length forward,
// 2.5 for a `Height` of 5. The clip's speed is set just here, while Spin() reads `Rotation_Time`
// at every step, so changing that field later would part the prompt from the spin.
void Pole::OnLoaded() {
    const Vector3 middle = Vector3::Forward * (Height / 2);
    Collider->SetCenter(middle);
    Collider->SetRadius(Radius);
    Collider->SetHeight(Height);
    Object().Child(0).SetLocalPosition(middle);
    Bar->SetLocalScale({1, 1, Height});
    PoleSignAnimation->Speed = TurnsPerSecond();
}

// A turn of 270 degrees leads from the bar's forward to its left, and the negative pitch lifts the
// aim. With the default 40 degrees and a `Power` of 20, the rider climbs at about 12.9 units per
// second and moves sideways at 15.3.
Vector3 Pole::LaunchDirection() const {
    const Vector3 angles = EulerAngles(Rotation());
    return Euler(-Pitch, angles.y + 270 - Yaw, angles.z) * Vector3::Forward;
}

void Pole::PlayPoleAudio() { PlayOn(*PoleSource, ClipPool.OrNone(TurnSound)); }

void Pole::OnVolumeEnter(engine::Collider& other) {
    const auto player = Arrival(other);
    if (player && player->Is(PlayerBase::Prefab::varko_new)) TakeOver(*player, STATE(*this, StatePole));
}

void Pole::FrameTick() {
    if (!IsRiding()) return HideSign();
    // The phase is tested first, so a press during the catch or the flight does nothing here.
    if (PoleState != Phase::Spinning || !RiderJumps()) return;
    if (CanJump) Launch();
    else Drop();
    HideSign();
}

void Pole::HideSign() {
    if (!PoleSign->IsActiveSelf()) return;
    PoleSignAnimation->Stop();
    PoleSign->SetActive(false);
}

Quaternion Pole::HangingRotation() const { return LookRotation(-Right(), Rider().Up()); }

void Pole::StatePoleStart() {
    PlayerBase& player = Rider();
    player.SetState("Pole");
    player.PlayAnimation("Pole", "On Pole");
    // The launch velocity is fixed at the catch; Launch() does not work it out again.
    Arc.Start(player, LaunchDirection() * Power, 0);
    Arc.MeshLaunchRot = HangingRotation();

    const SceneObject& grip = Object().Child(0);
    player.SetPosition(grip.Position() - grip.Up() * PlayerBase::StandingHeight);
    player.SetVelocity(Vector3::Zero);

    HideSign();
    StartTime = Now();
    MeshPitch = 0;
    PoleState = Phase::Catching;
    PlayPoleSignAnim = Falling = false;
    LaunchTime.reset();
    SpawnEffect(PoleFX, PoleSign->Position(), Arc.MeshLaunchRot);
}

void Pole::StatePole() {
    Rider().SetState("Pole");
    const float elapsed = Since(StartTime);
    // `StartTime` counts from the catch until Launch() sets it anew, so one difference serves both
    // delays. For 0.15 seconds after the press neither branch runs.
    if (PoleState != Phase::Launched && elapsed > CatchLength) Spin();
    else if (PoleState == Phase::Launched && elapsed > LaunchDelay) Fly();
    Rider().GeneralMeshRotation = Arc.MeshLaunchRot;
}

void Pole::Spin() {
    Rider().LockControls = true;
    PoleState = Phase::Spinning;
    PoleSign->SetActive(true);
    // The delay must be tested before the exchange, or the flag would be set early and the clip
    // would not start.
    if (Since(StartTime) > PromptDelay && !std::exchange(PlayPoleSignAnim, true)) PoleSignAnimation->Play();
    MeshPitch -= 360 * TurnsPerSecond() * StepLength;
    Arc.MeshLaunchRot = HangingRotation() * Euler(MeshPitch, 0, 0);
}

void Pole::Launch() {
    PoleState = Phase::Launched;
    // FrameTick() stops the prompt right after this, so the event that shuts the window may not
    // come.
    CanJump = false;
    Arc.MeshLaunchRot = Arc.Level();
    StartTime = Now();
    Rider().PlayAnimation("Pole Jump", "On Pole Jump");
    Rider().PlaySound(Helper::PickRandom(WindSounds));
    PlayOn(*PoleSource, ClipPool.OrNone(LaunchSound));
}

void Pole::Drop() {
    PlayerBase& player = Rider();
    player.CurSpeed = player.TopSpeed / 2;
    player.SetVelocity(player.Velocity().WithY(DropHop));
    player.SetMachineState("StateAir");
}

void Pole::Fly() {
    if (!LaunchTime) LaunchTime = Now();
    // A `Power` of 20 gives 0.5 seconds of straight flight, then a locked arc until `Out_Time`. A
    // `Power` of 50 gives 1.25 seconds, past the default `Out_Time` of 1, so steering begins as
    // soon as the arc does.
    const float flown = Since(*LaunchTime), straightTime = Power * StraightTimePerPower;
    if (flown > straightTime) FallInArc(flown >= Out_Time);
    else Arc.Move();
    if (flown >= straightTime) Arc.LandIfGrounded();
}

void Pole::FallInArc(bool isSteered) {
    if (Arc.Climb() < 0 && !std::exchange(Falling, true)) Rider().PlayAnimation("Pole Exit", "On Pole Exit");
    if (isSteered) Arc.FlyFree();
    else Arc.FlyLocked(Flight::FreeGravity);
    Arc.MeshLaunchRot = Arc.Level();
}

} // namespace game
