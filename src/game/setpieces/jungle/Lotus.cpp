/*
 * Runs a launch in two stages inside one player state: a charge that pins the rider to the mark,
 * then a flight that Fly steers until they land. OnVolumeEnter sets the intensity, StateLotusStart
 * turns it into a launch speed and an animation rate, and LotusNormalSpeed switches State from
 * charge to flight. StateTime and LaunchVelocity carry the progress between ticks, and Falling
 * decides when a rider may be caught again.
 */
#include "game/setpieces/jungle/Lotus.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/objects/launchers/Flight.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/PlayerEvents.h"

namespace game {
namespace {

constexpr float RiseAboveMark = 0.25f;
constexpr float FastestCharge = 0.25f; ///< below it, the charge plays at its fastest
constexpr float FastestChargeRate = 4;
constexpr float FallGravity = 25;
constexpr float EffectLift = 0.15f;

void TurnUpright(PlayerBase& player) {
    player.SetRotation(FromToRotation(player.Up(), Vector3::Up) * player.Rotation());
}

} // namespace

ENGINE_REGISTER(Lotus);

void Lotus::Register(ClassTable<Lotus>& table) {
    table.Base<Gimmick>();
    table.Field("Spd1", &Lotus::Spd1);
    table.Field("Spd2", &Lotus::Spd2);
    table.Field("Spd3", &Lotus::Spd3);
    table.Field("Charge1", &Lotus::Charge1);
    table.Field("Charge2", &Lotus::Charge2);
    table.Field("Charge3", &Lotus::Charge3);
    table.Field("NoConTime", &Lotus::NoConTime);
    table.Field("Animator", &Lotus::Animator);
    table.Field("MarkPoint", &Lotus::MarkPoint);
    table.Field("LotusFX", &Lotus::LotusFX);
    table.Field("Audio", &Lotus::Audio);
    table.Field("Clips", &Lotus::Clips);
    table.ReadOnly("IntensityState", &Lotus::IntensityState);
    table.ReadOnly("Falling", &Lotus::Falling);
    table.ReadOnly("State", &Lotus::State);
    table.ReadOnly("LaunchSpeed", &Lotus::LaunchSpeed);
    table.Method("LotusNormalSpeed", &Lotus::LotusNormalSpeed);
    table.Method("StateLotusStart", &Lotus::StateLotusStart);
}

void Lotus::OnVolumeEnter(Collider& other) {
    const Ref<PlayerBase> player = GetLivingPlayer(other);
    if (!player) return;
    const bool labelled = player->GetState() == "Lotus";
    // A rider still going up passes through. What counts is the flower that carries them, not this one.
    const auto carrier = player->StateMachine->Current().Holder.As<Lotus>();
    // Falling is also false during the charge, so a rider held on the mark cannot trigger the
    // flower anew.
    if (labelled && carrier && !carrier->Falling) return;
    // The count belongs to this flower and is not cleared by a landing. Entering in any other
    // state starts it again at 1, and repeated falls go 1, 2, 3 and stay at 3.
    IntensityState = labelled ? Min(IntensityState + 1, 3) : 1;
    TakeOver(*player, STATE(*this, StateLotus));
    if (Animator) Animator->SetTrigger("On Trigger");
}

void Lotus::StateLotusStart() {
    PlayerBase& player = Rider();
    player.SetState("Lotus");
    State = 0;
    Falling = false;
    const float speed = IntensityState == 3 ? Spd3 : IntensityState == 2 ? Spd2 : Spd1;
    const float charge = IntensityState == 3 ? Charge3 : IntensityState == 2 ? Charge2 : Charge1;
    // The charge time is taken off the speed: with the defaults the three launches leave at 19, 29
    // and 39.
    LaunchSpeed = speed - charge;
    // The rate is the inverse of the charge time, so 0.5 seconds plays at double speed. The limit
    // of 4 equals 1 / 0.25, which avoids a jump in rate and a division by zero.
    if (Animator) Animator->Speed = charge < FastestCharge ? FastestChargeRate : 1 / charge;
    HoldOnMark(player);
    StateTime = Now();
    LaunchVelocity = player.Velocity();
    if (Audio && Clips.HasIndex(0)) Audio->PlayOneShot(Clips[0]);
}

void Lotus::HoldOnMark(PlayerBase& player) const {
    player.SetPosition(MarkPoint->Position() + MarkPoint->Up() * RiseAboveMark);
}

void Lotus::LotusNormalSpeed() {
    if (Animator) Animator->Speed = 1;
    State = 1;
    // Restarted here so that NoConTime counts from the launch and not from the catch.
    StateTime = Now();
    if (LotusFX) Instantiate(LotusFX, Position() + Up() * EffectLift, Rotation());
    if (Audio) {
        Audio->Stop();
        if (Clips.HasIndex(1)) Audio->PlayOneShot(Clips[1]);
    }
}

void Lotus::StateLotus() {
    PlayerBase& player = Rider();
    player.SetState("Lotus");
    player.LockControls = State == 0 || Since(StateTime) < NoConTime;
    if (State == 0) {
        player.PlayAnimation("Crouch", "On Crouch");
        LaunchVelocity = Vector3::Zero;
        player.SetVelocity(Vector3::Zero);
        HoldOnMark(player);
        TurnUpright(player);
    } else {
        Fly(player);
    }
    player.PoseMesh();
}

void Lotus::Fly(PlayerBase& player) {
    // With the defaults a first launch rises 9.5 units in its half second at 19, then slows under
    // gravity for 0.76 seconds and gains about 7.2 more.
    const bool steered = Since(StateTime) >= NoConTime;
    if (!steered) {
        player.CurSpeed = 0;
        LaunchVelocity = Vector3::Up * LaunchSpeed;
        player.SetVelocity(LaunchVelocity);
    } else {
        DriftBoard(player);
        // A rider without speed keeps the sideways motion they had, instead of having it set to
        // zero.
        if (player.CurSpeed != 0) {
            const Vector3 along = player.Forward() * player.CurSpeed;
            LaunchVelocity = {along.x, LaunchVelocity.y, along.z};
        }
        LaunchVelocity.y -= FallGravity * StepLength;
        player.SetVelocity(LaunchVelocity);
        player.DoWallNormal();
    }
    TurnUpright(player);
    if (LaunchVelocity.y >= 0) {
        Falling = false;
        player.PlayAnimation("Spring Jump", "On Spring");
    } else if (!Falling) {
        // Set on the first tick of descent, so the animation starts once. From here on
        // OnVolumeEnter accepts the rider again.
        Falling = true;
        player.PlayAnimation("Roll And Fall", "On Roll And Fall");
    }
    // Ground is ignored during the steady rise, or a launch from close to the floor could end as
    // it began.
    if (steered && player.IsGrounded()) {
        player.PositionToPoint();
        player.SetMachineState("StateGround");
        if (PM && PM->PlayerEvents) PM->PlayerEvents->CreateLandFXAndSound();
    }
}

} // namespace game
