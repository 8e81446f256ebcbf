/*
 * Knocks rings out of the player and plays out deaths. `OnBulletHit` and `CreateRings` throw lost
 * rings into the world, while `DoDeath` chooses one of three death states. The start method of
 * each state sets up the body and runs the restart routine. The falling and drowning states then
 * brake `CurSpeed`, steer and change `AirVelocity`, and apply it, in that order, at each step.
 */
#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/objects/rings/LostRing.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr float ShotRingSpeed = 8;      ///< of the ring that a bullet knocks out
constexpr float ShotRingSpread = 0.25f; ///< on each level axis of its direction

// Scattered rings. Each pair is the least and the most of a random choice.
constexpr float FullScatter = 20; ///< this many fly at `FullScatterSpeed`
constexpr Vector2 GentleScatterSpeed{1, 3};
constexpr Vector2 FullScatterSpeed{4, 6};
constexpr Vector2 ScatterToss{5, 10}; ///< upward speed
constexpr Vector2 ScatterHeight{0.25f, 0.5f};
constexpr float ScatterRadius = 0.75f;
constexpr float ScatterLead = 1.25f; ///< times the speed of a high-speed character, whom they fly ahead of

// A falling body, in units per second squared.
constexpr float DeadAirDrag = 10;
constexpr float DeadGroundDrag = 20;

// A drowning body. The rates are per second.
constexpr float DrownWaterRate = 3; ///< at which it slows
constexpr float DrownGroundRate = 12;
constexpr float DrownSinkRate = 10; ///< at which it takes on `DrownSinkSpeed`
constexpr float DrownSinkSpeed = 5;

// Seconds after a death.
constexpr float FadeOutDelay = 2;
constexpr float RestartDelay = 3;

/// Holds nothing of the player, because a set piece may run it on itself and outlive the player.
Routine FadeOutAndRestart(Ref<UI> hud) {
    const float start = Now();
    float elapsed = 0;
    // The fade is asked for again at each step from two seconds on, for about a second. The step
    // that first sees more than three seconds still waits once more before the death is reported.
    while (elapsed <= RestartDelay) {
        elapsed = Since(start);
        if (elapsed > FadeOutDelay) hud->PlayFadeOut();
        co_await NextStep();
    }
    GameManager::Instance()->OnPlayerDeath();
}

} // namespace

void PlayerBase::OnHurtEnter(int /*hurtType*/) {
    if (!GetState().IsAnyOf("Hold", "UpReel", "Orca")) return;
    ReleaseBody();
    Object().SetParent(nullptr);
}

// The guards come before the ring count, so a shielded player without rings survives. The shield
// is not used up here, which is why `Sink` removes it before lava calls this.
void PlayerBase::OnBulletHit(Vector3 direction, float rate, int deathType) {
    if (IsImmune() || GetState().IsAnyOf("Hurt", "Result") || HasShield || HasInvincibility) return;
    if (IsInvulnerable(HurtKind::Projectile)) return;
    // A reference, so the decrement at the end changes the attempt's own count.
    int& rings = Attempt().rings;
    if (rings <= 0) return OnDeathEnter(deathType);

    Vector3 away = Helper::MakePlanar(direction) + Vector3::Up;
    away.x += Random().Range(-ShotRingSpread, ShotRingSpread);
    away.z += Random().Range(-ShotRingSpread, ShotRingSpread);
    // The random spread changes the length. Without this the ring would not start one unit from
    // the player, nor leave at exactly `ShotRingSpeed`.
    away = Normalized(away);
    const auto ring = Instantiate(LostRingPrefab, Position() + away)->GetComponent<LostRing>();
    ring->_Rigidbody->AddForce(away * ShotRingSpeed, ForceMode::VelocityChange);
    ring->PlayRingSound(*this, true);

    // A moment in time, not a length: a rate of 5 puts it 0.1 seconds ahead.
    ImmunityTime = Now() + 0.5f / rate;
    --rings;
}

// Throws the rings in an even circle from a random starting angle, so four rings lie 90 degrees
// apart. Zero rings are harmless, as the division by `count` is made only inside the loop.
void PlayerBase::CreateRings(int rings, bool isSuperSpeed) {
    const auto count = static_cast<float>(rings);
    float angle = Random().Range(0.0f, 360.0f);
    const float gentleSpeed = Helper::RandomWithin(GentleScatterSpeed);
    // Both speeds are drawn once, so the whole burst spreads evenly. With 10 rings the blend is
    // halfway: draws of 2 and 5 give 3.5.
    const float speed = Lerp(gentleSpeed, Helper::RandomWithin(FullScatterSpeed), count / FullScatter);
    const Vector3 carried = isSuperSpeed ? Forward() * CurSpeed * ScatterLead : Vector3::Zero;

    for (int index = 0; index < rings; ++index) {
        angle += 360 / count;
        const Vector3 outward = AngleAxis(angle, Vector3::Up) * Vector3::Forward;
        const Vector3 place = Position() + outward * ScatterRadius + Up() * Helper::RandomWithin(ScatterHeight);
        const auto ring = Instantiate(LostRingPrefab, place)->GetComponent<LostRing>();
        if (index == 0) ring->PlayRingSound(*this, false);
        ring->SetVelocity(outward * speed + carried + Vector3::Up * Helper::RandomWithin(ScatterToss));
    }
}

// A normal death away from walkable ground becomes a fall death of type 1, and a plain fall is
// type 0. Other kinds leave the state as it is.
void PlayerBase::DoDeath(int deathType) {
    if (deathType == DeathKind::Drown) {
        StateMachine->ChangeState(STATE(*this, StateDrownDeath));
    } else if (deathType == DeathKind::Normal && IsOnWalkableGround()) {
        StateMachine->ChangeState(STATE(*this, StateDeath));
    } else if (deathType == DeathKind::Normal || deathType == DeathKind::Fall) {
        // Set before the change of state, because `StateFallDeathStart` reads it to choose the
        // flip.
        FallDeathType = deathType == DeathKind::Normal ? 1 : 0;
        StateMachine->ChangeState(STATE(*this, StateFallDeath));
    }
}

// Not a coroutine itself, so the routine it returns holds the HUD and no `this`.
Routine PlayerBase::RestartStage() { return FadeOutAndRestart(HUD); }

// One character dies silently, and another uses the `Death` group even when falling or drowning.
void PlayerBase::PlayDeathVoice(int group) {
    if (PlayerPrefab == Prefab::metal_varko) return;
    PlayerVoice->PlayRandom(PlayerPrefab == Prefab::ironel ? VoiceGroup::Death : group, false, false);
}

void PlayerBase::StateDeathStart() {
    SetState("Death");
    PlayAnimation("Death Normal", "On Death Ground");
    PlayDeathVoice(VoiceGroup::Death);
    StartRoutine(RestartStage());
}

void PlayerBase::StateDeath() {
    SetState("Death");
    StandStill();
}

void PlayerBase::StateFallDeathStart() {
    SetState("FallDeath");
    PlayDeathVoice(VoiceGroup::Fall);
    TurnUpright();
    AirVelocity = Velocity();
    // Type 1 loses its speed and any rise or drop, then flips. Type 0 keeps its motion and gets
    // its animation in `StateFallDeath`.
    if (FallDeathType == 1) {
        CurSpeed = 0;
        AirVelocity.y = 0;
        PlayAnimation("Flip Death Fall", "On Flip Death Air");
    }
    SetVelocity(AirVelocity);
    StartRoutine(RestartStage());
}

void PlayerBase::StateFallDeath() {
    SetState("FallDeath");
    LockControls = true;
    SteerAirVelocity(PlayerPrefab == Prefab::snow_board ? Normalized(Velocity()) : Forward());

    const bool grounded = IsGrounded();
    const bool walkable = ShouldAlignOrFall(false);
    CurSpeed = MoveTowards(CurSpeed, 0, StepLength * (!grounded && walkable ? DeadAirDrag : DeadGroundDrag));
    AlignUp(grounded && walkable ? RaycastHit.Normal : Vector3::Up);

    // In the air only type 0 asks for an animation, so that the flip of type 1 is not cut short.
    if (grounded && walkable) PlayAnimation("Death Lay", "On Death Ground");
    else if (FallDeathType == 0) PlayAnimation("Death Fall", "On Death Air");

    AirVelocity.y = grounded ? 0 : AirVelocity.y - AirGravity * StepLength;
    ApplyAirVelocity();
}

void PlayerBase::StateDrownDeathStart() {
    SetState("DrownDeath");
    PlayDeathVoice(VoiceGroup::Fall);
    AirVelocity = Velocity();
    // Takes away any rise but keeps a drop: 4 becomes 0, while -3 stays.
    AirVelocity.y = Min(AirVelocity.y, 0.0f);
    SetVelocity(AirVelocity);
    StartRoutine(RestartStage());
}

void PlayerBase::StateDrownDeath() {
    SetState("DrownDeath");
    LockControls = true;
    SteerAirVelocity(Forward());

    const bool grounded = IsGrounded();
    // Takes a share of what is left, so the body slows gently: at 3 per second, a step of 0.02
    // seconds removes 6 percent.
    CurSpeed = Lerp(CurSpeed, 0, StepLength * (grounded ? DrownGroundRate : DrownWaterRate));
    if (grounded) PlayAnimation("Death Lay", "On Death Ground");
    else PlayAnimation("Death Drown", "On Death Air");
    AlignUp(grounded ? RaycastHit.Normal : Vector3::Up);

    // Eases towards the sinking speed from either side. With steps of 0.02 seconds, 0 goes to -1
    // and then -1.8, while a fast drop of -15 slows to -13.
    AirVelocity.y = grounded ? 0 : Lerp(AirVelocity.y, -DrownSinkSpeed, StepLength * DrownSinkRate);
    ApplyAirVelocity();
}

} // namespace game
