/*
 * Runs the turtle's cycle of floating, diving and surfacing, and the fruit that can set it off.
 * Flags tell which phase is on, and all phases share the one clock `StartTime`, so whatever
 * restarts it also puts off the next timed dive. FrameTick ends phases and starts dives, while
 * contacts and hits only set flags and restart the clock. Fruit::OnHit enters the cycle through
 * OnEmerge.
 */
#include "game/setpieces/small/Turtle.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float WaterFade = 2; ///< of the water sound, per second

} // namespace

ENGINE_REGISTER(Turtle);
ENGINE_REGISTER(Fruit);

void Turtle::Register(ClassTable<Turtle>& table) {
    table.Base<ObjectBase>();
    table.Field("RedownTime", &Turtle::RedownTime);
    table.Field("DamageTime", &Turtle::DamageTime);
    table.Field("WaitFruit", &Turtle::WaitFruit);
    table.Field("Animator", &Turtle::Animator);
    table.Field("WaterFX", &Turtle::WaterFX);
    table.Field("EmergeFX", &Turtle::EmergeFX);
    table.Field("WaterAudio", &Turtle::WaterAudio);
    table.Field("Audio", &Turtle::Audio);
    table.Field("Clips", &Turtle::Clips);
    table.ReadOnly("Resurface", &Turtle::Resurface);
    table.ReadOnly("Submerge", &Turtle::Submerge);
    table.ReadOnly("StandingOnShell", &Turtle::StandingOnShell);
    table.ReadOnly("Hurting", &Turtle::Hurting);
    table.ReadOnly("PlayFX", &Turtle::PlayFX);
    table.Method("OnHit", &Turtle::OnHit);
    table.Method("SpawnEmergeFX", &Turtle::SpawnEmergeFX);
}

void Turtle::OnStarted() {
    Animator->SetTrigger(WaitFruit ? "On Wait Fruit" : "On Wait Ride");
    PlayFX = !WaitFruit;
    // A turtle that waits for fruit gets its first clock from OnEmerge instead.
    if (!WaitFruit) StartTime = Now();
}

void Turtle::OnEmerge() {
    Resurface = true;
    PlayFX = true;
    StartTime = Now();
    Animator->SetTrigger("On Resurface");
    if (Audio) Audio->PlayOneShot(Clips.OrNone(0));
    Invoke("SpawnEmergeFX", EmergeDelay);
}

void Turtle::OnSubmerge() {
    Submerge = true;
    StartTime = Now();
    Animator->SetTrigger("On Submerge");
    if (Audio) Audio->PlayOneShot(Clips.OrNone(1));
}

void Turtle::SpawnEmergeFX() {
    Instantiate(EmergeFX, Position() + Up() * EmergeAbove - Forward() * EmergeBehind, Rotation());
}

void Turtle::FrameTick() {
    // Read once, so the tests below still see the old phase's age after one of them restarts the
    // clock.
    const float phase = Since(StartTime);
    if (Resurface && phase > PhaseTime) {
        StartTime = Now();
        Resurface = false;
        // Opens the timed dive to a turtle that waited for fruit; it is set only once surfacing is
        // over.
        NoticedFruit = true;
    }
    if (Hurting && phase > PhaseTime) Hurting = false;
    if (Submerge) {
        if (phase > PhaseTime) {
            StartTime = Now();
            Submerge = false;
            WaitToEmerge = true;
        } else if (PlayFX && phase > SplashTime) {
            PlayFX = false;
        }
    }
    // Surfacing begins in the same frame in which the dive ends, so the turtle never rests below.
    if (std::exchange(WaitToEmerge, false)) OnEmerge();
    if (!Submerge && (!WaitFruit || NoticedFruit) && Since(StartTime) > RedownTime) OnSubmerge();
    // Landing restarted the clock, so under a player the dive comes after the shorter of
    // `RedownTime` and `DamageTime`. If the line above has just begun a dive, `Submerge` keeps
    // this one from starting a second.
    if (StandingOnShell && !Submerge && Since(StartTime) > DamageTime) OnSubmerge();

    if (WaterFX) WaterFX->Emitting = PlayFX;
    // Closes a share of the remaining gap each frame, about 1/30 at 60 frames per second, so the
    // sound swells and fades gradually.
    if (WaterAudio) WaterAudio->Volume = Lerp(WaterAudio->Volume, PlayFX ? 1.0f : 0.0f, WaterFade * DeltaTime());
}

void Turtle::OnContactStay(const Contact& contact) {
    // Contact is reported repeatedly, and testing `StandingOnShell` keeps each report from
    // restarting the clock.
    if (Resurface || Submerge || Hurting || StandingOnShell) return;
    if (!GetPlayer(contact.OtherObject())) return;
    StandingOnShell = true;
    StartTime = Now();
}

void Turtle::OnContactExit(const Contact& contact) {
    if (contact.OtherObject().Tag() == "Player") StandingOnShell = false;
}

void Turtle::OnHit(const HitInfo&) {
    if (Hurting || Resurface || Submerge) return;
    Animator->SetTrigger("On Damage");
    StartTime = Now();
    Hurting = true;
}

void Fruit::Register(ClassTable<Fruit>& table) {
    table.Field("TurtleSettings", &Fruit::TurtleSettings);
    table.Field("FruitObj", &Fruit::FruitObj);
    table.Field("HomingTarget", &Fruit::HomingTarget);
    table.Field("Rigidbody", &Fruit::Rigidbody);
    table.ReadOnly("Triggered", &Fruit::Triggered);
    table.Method("OnHit", &Fruit::OnHit);
}

void Fruit::OnHit(const HitInfo&) {
    // Only the first hit counts; another would restart the turtle's surfacing.
    if (std::exchange(Triggered, true)) return;
    if (HomingTarget) HomingTarget->SetTag("Untagged");
    if (Rigidbody) {
        // A kinematic body ignores gravity, so both settings must change for the fruit to fall.
        Rigidbody->SetUseGravity(true);
        Rigidbody->SetKinematic(false);
    }
    if (TurtleSettings) TurtleSettings->OnEmerge();
    if (FruitObj) Destroy(FruitObj, RemovalDelay);
}

} // namespace game
