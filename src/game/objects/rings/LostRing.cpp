/*
 * Ages a dropped ring from its fall to its pickup or removal. The physics step advances one age
 * counter, which decides when the ring may be caught and when it starts to blink, while the
 * removal is booked once, at creation. A pickup sets the inherited `Collected`, which ends both
 * the steps and further pickups.
 */
#include "game/objects/rings/LostRing.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/core/audio/AudioManager.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

// Seconds since the ring was dropped.
constexpr float CatchableAfter = 0.25f;
constexpr float BlinksAfter = 5;
constexpr float Lifetime = 10;

constexpr float FallAcceleration = 20; ///< units per second squared
constexpr float BlinkRate = 10;        ///< cycles per second

struct LostRingPitch {
    bool PitchLow = false;
};

} // namespace

ENGINE_REGISTER(LostRing);

void LostRing::Register(ClassTable<LostRing>& table) {
    table.Base<RingPickup>();
    table.Field("_Rigidbody", &LostRing::_Rigidbody);
    table.Field("Renderer", &LostRing::Renderer);
    table.Field("ClipPool", &LostRing::ClipPool);
    table.ReadOnly("Timer", &LostRing::Timer);
    table.ReadOnly("BlinkTimer", &LostRing::BlinkTimer);
}

void LostRing::SetVelocity(Vector3 velocity) { _Rigidbody->SetVelocity(velocity); }

void LostRing::PlayRingSound(const PlayerBase& player, bool cutSound) const {
    AudioManager::Instance()->PlayClip(player.Audio, ClipPool.OrNone(cutSound ? 1 : 0));
}

void LostRing::OnCreated() { Destroy(Object(), Lifetime); }

void LostRing::PhysicsTick() {
    if (Collected) return;
    Timer += StepLength;
    Fall();
    if (Timer > BlinksAfter) Blink();
}

void LostRing::Fall() {
    const Vector3 velocity = _Rigidbody->Velocity();
    // Only the sideways speed is damped, by about 63 percent in a second. The vertical speed is
    // put back undamped, less 20 units per second for each second of fall.
    SetVelocity((velocity * (1 - StepLength)).WithY(velocity.y - FallAcceleration * StepLength));
}

void LostRing::Blink() {
    // At 10 cycles per second the ring shows for about 0.05 seconds and hides for as long.
    BlinkTimer += StepLength * BlinkRate;
    if (BlinkTimer >= 1) BlinkTimer = 0;
    Renderer->SetEnabled(BlinkTimer < 0.5f);
}

void LostRing::OnVolumeEnter(Collider& other) {
    const auto player = GetPlayer(other);
    if (!player || Timer < CatchableAfter || Collected) return;
    player->AddRing(1);
    // The tick no longer steers a collected ring, so without this the body would move on by itself
    // while the effect plays.
    _Rigidbody->SetKinematic(true);
    ShowPickup(Service<LostRingPitch>().PitchLow);
}

} // namespace game
