/*
 * Runs a crater that alternates between waiting and erupting, and an area that hurls meteors at a
 * player inside it. One Timer counts both crater phases, and particles, glow, hazard collider and
 * light are derived from Fire in each frame, after the phase has been settled. The meteor area
 * spawns from a template, then gives the new meteor its Player and its velocity; from there the
 * meteor runs by itself until a touch or its age ends it. Crater and meteor both deal their hits
 * as "OnHit" messages that carry a HitInfo.
 */
#include "game/setpieces/volcano/Volcano.h"

#include "engine/Physics.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/core/helpers/Helper.h"
#include "game/objects/pickups/ItemBox.h"
#include "game/player/attacks/HitInfo.h"

namespace game {
namespace {

constexpr Vector2 EruptionLift{0.1f, 0.25f}; ///< upward part of an eruption's push
constexpr float EarlyAfter = 0.5f;            ///< seconds of waiting before a player can set it off
constexpr float GlowUpSeconds = 1;            ///< before an eruption

} // namespace

ENGINE_REGISTER(Crater);
ENGINE_REGISTER(VolcanicBomb);
ENGINE_REGISTER(BossBomb);

void Crater::Register(ClassTable<Crater>& table) {
    table.Base<ObjectBase>();
    table.Field("AttackPower", &Crater::AttackPower);
    table.Field("WaitTime", &Crater::WaitTime);
    table.Field("Time", &Crater::Time);
    table.Field("AttackMask", &Crater::AttackMask);
    table.Field("Renderer", &Crater::Renderer);
    table.Field("Collider", &Crater::Collider);
    table.Field("Audio", &Crater::Audio);
    table.Field("FX", &Crater::FX);
    table.Field("Light", &Crater::Light);
    table.ReadOnly("Wait", &Crater::Wait);
    table.ReadOnly("Fire", &Crater::Fire);
    table.ReadOnly("Timer", &Crater::Timer);
}

void Crater::OnStarted() {
    Timer = 0;
    Wait = true;
    Fire = false;
}

void Crater::FrameTick() {
    Timer += DeltaTime();
    if (Wait && Timer > WaitTime) {
        Fire = true;
        if (Audio) Audio->Play();
        // Restarted before the check below, which reads the same Timer: with WaitTime 3 and Time
        // 2, a Timer left at 3.01 would end the eruption in the frame that began it.
        Timer = 0;
        Wait = false;
    }
    if (Fire && Timer > Time) {
        Wait = true;
        Fire = false;
        Timer = 0;
    }
    for (const Ref<ParticleSystem>& plume : FX) {
        if (plume) plume->Emitting = Fire;
    }
    if (Fire) {
        Erupt();
        Glow(FullGlow, Infinity);
    } else {
        // FullGlow * DeltaTime() is 3 units per second, so the climb from 0 to 3 fills exactly the
        // last second of waiting. The same rate fades the lava over about a second after an
        // eruption, while the infinite step above snaps it to full.
        Glow(Timer > WaitTime - GlowUpSeconds ? FullGlow : 0, FullGlow * DeltaTime());
    }
    if (Collider && Collider->IsEnabled() != Fire) Collider->SetEnabled(Fire);
    PingPongInt = Lerp(2, 4, std::abs(std::cos(15 * Now())));
    if (Light) Light->Intensity = Lerp(Light->Intensity, Fire ? PingPongInt : 0, 5 * DeltaTime());
}

// Called in each frame of an eruption, so a target that stays within reach is sent a hit per
// frame, and one per collider found.
void Crater::Erupt() {
    const Vector3 flatForward = Helper::MakePlanar(Forward());
    for (const Ref<engine::Collider>& reached : OverlapSphere(Position() + Up() * 0.5f, HitRadius, AttackMask)) {
        if (!reached || &reached->Object() == &Object()) continue;
        // Something right over the centre has no sideways direction; the crater's own forward
        // stands in, or the push would be purely upward. Normalizing after the lift is added keeps
        // the push at length HitPush whatever the random lift.
        const Vector3 away = Helper::MakePlanar(reached->Object().Position() - Position());
        const Vector3 direction = Normalized((away == Vector3::Zero ? flatForward : away) +
                                             Vector3::Up * Helper::RandomWithin(EruptionLift));
        reached->Object().Send("OnHit", HitInfo{Object(), direction * HitPush, AttackPower});
    }
}

void Crater::Glow(float target, float maxStep) {
    if (!Renderer) return;
    PropertyBlock& glow = Renderer->Properties();
    const float fire = MoveTowards(glow.GetFloat("_FireInt"), target, maxStep);
    glow.SetFloat("_FireInt", fire);
    glow.SetFloat("_Glow", fire / FullGlow); // what the lava shows of it
}

// Only shortens the wait. With WaitTime 3, a player standing here at 0.8 seconds moves Timer to 2,
// which leaves the one second of glow as a warning. From 2 on nothing changes, and with a WaitTime
// of 1.5 or less the window is empty.
void Crater::OnVolumeStay(engine::Collider& other) {
    if (!Wait || !GetLivingPlayer(other)) return;
    if (Timer > EarlyAfter && Timer < WaitTime - GlowUpSeconds) Timer = WaitTime - GlowUpSeconds;
}

void VolcanicBomb::Register(ClassTable<VolcanicBomb>& table) {
    table.Base<ObjectBase>();
    table.Field("VolcanoObj", &VolcanicBomb::VolcanoObj);
    table.Field("CycleTime", &VolcanicBomb::CycleTime);
    table.Field("VolcanoTime", &VolcanicBomb::VolcanoTime);
    table.Field("BombHeight", &VolcanicBomb::BombHeight);
    table.Field("BombRange", &VolcanicBomb::BombRange);
    table.Field("MeteorPrefab", &VolcanicBomb::MeteorPrefab);
    table.ReadOnly("PlayerInArea", &VolcanicBomb::PlayerInArea);
}

void VolcanicBomb::OnVolumeEnter(engine::Collider& other) {
    if (other.Object().Tag() != "Player") return;
    PlayerInArea = true;
    Player = other.Object();
    // Both clocks start at the entry, so the first meteor comes one CycleTime later, and coming
    // back in opens a new VolcanoTime window.
    StartTime = VolcanoStartTime = Now();
}

void VolcanicBomb::OnVolumeExit(engine::Collider& other) {
    if (other.Object().Tag() != "Player") return;
    Player = {};
    PlayerInArea = false;
}

void VolcanicBomb::FrameTick() {
    if (!PlayerInArea || !Player || !MeteorPrefab) return;
    // With CycleTime 1 and VolcanoTime 3.5, meteors leave just after 1, 2 and 3 seconds. A
    // VolcanoTime of 0 launches none.
    if (Since(VolcanoStartTime) >= VolcanoTime || Since(StartTime) <= CycleTime) return;
    const Vector3 launch = LaunchPoint();
    // Drawn one by one: the order in which a call's arguments are worked out differs between compilers.
    const Vector3 from = launch + Random().InsideUnitSphere() * BombRange;
    const Quaternion turn = Random().Rotation();
    const auto meteor = Instantiate(MeteorPrefab, from, turn);
    // Restarted before the component check, so a template without a BossBomb still spawns at the
    // set rhythm and not in every frame.
    StartTime = Now();
    const auto bomb = meteor ? meteor->GetComponent<BossBomb>() : Ref<BossBomb>{};
    if (!bomb) return;
    bomb->Player = Player;
    // Aimed from the launch point and not from the scattered start, so the meteors fly parallel to
    // that line and BombRange also spreads where they come down.
    if (bomb->RBody) bomb->RBody->SetVelocity(Normalized(Player->Position() - launch) * MeteorSpeed);
}

void BossBomb::Register(ClassTable<BossBomb>& table) {
    table.Field("RBody", &BossBomb::RBody);
    table.Field("ExplosionFX", &BossBomb::ExplosionFX);
    table.ReadOnly("Destroyed", &BossBomb::Destroyed);
}

void BossBomb::OnStarted() { StartTime = Now(); }

void BossBomb::FrameTick() {
    if (!Destroyed && Since(StartTime) > LifeSeconds) Explode();
}

void BossBomb::Explode() {
    Destroyed = true;
    if (ExplosionFX) Instantiate(ExplosionFX, Position());
    Destroy(Object());
}

void BossBomb::OnVolumeEnter(engine::Collider& other) { Touch(other.Object()); }
void BossBomb::OnContactEnter(const Contact& contact) { Touch(contact.OtherObject()); }
void BossBomb::OnContactStay(const Contact& contact) { Touch(contact.OtherObject()); }

// Shared by trigger and contact callbacks. The explosion happens once, but a further object
// touched after it is still sent its hit. An ItemBox sets the meteor off without being hit itself.
void BossBomb::Touch(SceneObject& other) {
    if (other.GetLayer() == Layer("Default")) return;
    if (!Destroyed) Explode();
    if (other.GetComponent<ItemBox>()) return;
    const Layer layer = other.GetLayer();
    if (layer != Layer("BreakableObj") && layer != Layer("Enemy") && layer != Layer("EnemyTrigger")) return;
    const Vector3 velocity = RBody ? RBody->Velocity() : Vector3::Zero;
    // Pushes along the meteor's flight, with an attack power of 0.
    other.Send("OnHit", HitInfo{Player, Normalized(velocity) * HitPush, 0});
}

} // namespace game
