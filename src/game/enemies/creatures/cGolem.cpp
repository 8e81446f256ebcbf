/*
 * Runs a heavy creature that smashes the ground close by and conjures and throws a hazard from
 * afar. ToAttackState picks the attack by mode and distance; StateThrowHazard then goes through
 * its phases, some of which wait on a turn or a distance and not on a clock. IsOpenHead links the
 * parts: it decides whether a hit makes the creature flinch, and FrameTick shows it through the
 * light and the particles. The hazard stays in PossesionObj from Take until it is released or
 * destroyed.
 */
#include "game/enemies/creatures/cGolem.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/effects/SpawnEffect.h"

namespace game {
namespace {

const EnemyTraits Golem{.Animations = {.Found = 4},
                        .GaugeOffset = 5.75f,
                        .ParalysisHeight = 3,
                        .TeleportOffset = {0, 3, 0},
                        .FoundPause = 1.6f,
                        .KnockBackTime = 2.65f};

enum Animations { Rising = 0, Idle = 1, Smash = 5, Conjure = 6, HoldTurn = 8, ThrowAnimation = 9 };

constexpr Vector3 GentleFall = Vector3::Down * (Gravity / 2);
constexpr float RiseLength = 2;

constexpr float OpenSmashRange = 7.875f; ///< within which a watching golem opens its head and smashes
constexpr float SmashRange = 5.25f;
constexpr float FollowRange = 10.5f;
constexpr float StandingThrowRange = 15.75f; ///< beyond which a walking golem walks up before it throws
constexpr float GiveUpDistance = 40;

constexpr float ArmDownTime = 1.5f; ///< seconds into the smash
constexpr float ImpactTime = 2;
constexpr float ImpactReach = 4.5f; ///< units ahead
constexpr float SmashRecovery = 5.5f;
constexpr float SmashLength = 7;
constexpr float LoudVolume = 1.5f;

constexpr float ConjureTime = 0.75f; ///< seconds into the throw
constexpr float TurnTime = 1.75f;
constexpr float WalkLength = 3;
constexpr float WalkSpeed = 2.5f;
constexpr float ReleaseTime = 1.15f; ///< seconds into the throw proper
constexpr float StepSoundTime = 0.5f;
constexpr float ThrowLength = 3;
constexpr float ThrowRest = 1.5f;
constexpr float ThrowSpeed = 30;
constexpr float ThrowDrop = 15;

constexpr float LitHead = 10;      ///< the head light's intensity when open
constexpr float HeadLightRate = 10; ///< per second

// Phase is shared with the smash, which uses plain 0 and 1, so each Start has to set it. Resting
// is handled by the default case of the switch.
enum ThrowPhase { Conjuring, Turning, Throwing, WalkingUp, Resting };

} // namespace

ENGINE_REGISTER(cGolem);

void cGolem::Register(ClassTable<cGolem>& table) {
    table.Base<Enemy>();
    table.Field("CreatureMode", &cGolem::CreatureMode);
    table.Field("EnemyType", &cGolem::EnemyType);
    table.Field("ImpactPrefab", &cGolem::ImpactPrefab);
    table.Field("PossesionFX", &cGolem::PossesionFX);
    table.Field("PossesionPrefab", &cGolem::PossesionPrefab);
    table.Field("PossesionPoint", &cGolem::PossesionPoint);
    table.Field("FX", &cGolem::FX);
    table.Field("HeadLight", &cGolem::HeadLight);
    table.Field("RoarSound", &cGolem::RoarSound);
    table.Field("WinceSound", &cGolem::WinceSound);
    table.Field("ArmDownSound", &cGolem::ArmDownSound);
    table.Field("MoveSound", &cGolem::MoveSound);
    table.ReadOnly("IsOpenHead", &cGolem::IsOpenHead);
    table.ReadOnly("HazardMoveFront", &cGolem::HazardMoveFront);
    table.ReadOnly("FoundState", &cGolem::FoundState);
    table.ReadOnly("StateEnd", &cGolem::StateEnd);
    table.ReadOnly("Phase", &cGolem::Phase);
    table.Method("RevealHead", &cGolem::RevealHead);
    table.Method("StateAppearStart", &cGolem::StateAppearStart);
    table.Method("StateGroundSmashStart", &cGolem::StateGroundSmashStart);
    table.Method("StateThrowHazardStart", &cGolem::StateThrowHazardStart);
    table.Method("StateThrowHazardEnd", &cGolem::StateThrowHazardEnd);
}

cGolem::cGolem() : Enemy(Golem) {}

void cGolem::Appear() {
    _Rigidbody->SetVelocity(GentleFall);
    Object().SetPose(AppearPosition, StartRotation);
    EnemyState = "Appear";
    StateAppearStart();
    StateMachine->Initialize(STATE(*this, StateAppear));
}

void cGolem::StateAppearStart() {
    Animate(Rising);
    StateEnd = Now() + RiseLength;
    PlaySound(RoarSound);
}

void cGolem::StateAppear() {
    EnemyState = "Appear";
    if (Now() <= StateEnd) return;
    _Rigidbody->SetVelocity(Vector3::Zero);
    StandBy();
}

void cGolem::RevealHead(bool reveal) {
    IsOpenHead = reveal;
    Animator->SetTrigger(reveal ? "Open" : "Close");
}

// Alarm and Fix stand still: they smash below 7.875 units, with the head opened first, and throw
// from there on. The other modes smash below 5.25, follow below 10.5 and throw beyond. At 12 units
// they throw on the spot; at 16 HazardMoveFront is set and they walk up first.
void cGolem::ToAttackState() {
    const float distance = GetDistance();
    if (CreatureMode == Mode::Alarm || CreatureMode == Mode::Fix) {
        if (distance >= OpenSmashRange) return Enter(STATE(*this, StateThrowHazard));
        RevealHead(true);
        return Enter(STATE(*this, StateGroundSmash));
    }
    if (distance < SmashRange) return Enter(STATE(*this, StateGroundSmash));
    if (distance < FollowRange) return Enter(STATE(*this, StateFollowPlayer));
    HazardMoveFront = distance >= StandingThrowRange;
    Enter(STATE(*this, StateThrowHazard));
}

// ---- The smash

void cGolem::StateGroundSmashStart() {
    Animate(Smash);
    Animator->SetTrigger("On Smash");
    PlaySound(RoarSound, LoudVolume);
    StateTime[0] = Now();
    Phase = 0;
    HasActed[0] = HasActed[1] = false;
}

// All times count from the start of the smash: the arm comes down at 1.5 seconds, the impact
// follows at 2, the head closes at 5.5 and StandBy comes after 7.
void cGolem::StateGroundSmash() {
    EnemyState = "GroundSmash";
    const float time = Since(StateTime[0]);
    if (time > ArmDownTime && !std::exchange(HasActed[0], true)) PlaySound(ArmDownSound);
    if (time > ImpactTime && !std::exchange(HasActed[1], true)) {
        SpawnEffect(ImpactPrefab, Position() + Mesh->Forward() * ImpactReach, Quaternion::Identity);
    }
    // Phase makes this happen once, though the time stays past the mark until the state ends.
    if (time > SmashRecovery && Phase == 0) {
        Animate(Idle);
        RevealHead(false);
        Phase = 1;
    }
    if (time > SmashLength) StandBy();
}

// ---- The thrown hazard

void cGolem::StateThrowHazardStart() {
    Animate(Conjure);
    StateTime[0] = StateTime[1] = Now();
    Phase = Conjuring;
    HasActed[0] = HasActed[1] = false;
}

// The hazard comes to hand after 0.75 seconds and the turn starts after 1.75. A walk up lasts at
// most 3 seconds, about 7.5 units at its speed, and ends early within 10.5 units. The throw then
// takes 3 seconds and the rest 1.5.
void cGolem::StateThrowHazard() {
    EnemyState = "ThrowHazard";
    if (LostTarget()) return; // which puts the hazard away
    switch (Phase) {
    case Conjuring:
        if (Since(StateTime[1]) > ConjureTime && !std::exchange(HasActed[0], true)) {
            SpawnEffect(PossesionFX, PossesionPoint->Position(), Quaternion::Identity);
            PossesionObj.Take(PossesionPrefab, *PossesionPoint, Target);
        }
        if (Since(StateTime[0]) > TurnTime) {
            Animate(HoldTurn);
            // The turn goes toward the place noted here, since Turning does not track. A throw
            // from a standstill is aimed at this place too, so a player who keeps moving can get
            // out of its way.
            TrackPlayer();
            Phase = Turning;
        }
        break;
    case Turning:
        if (!TurnToTarget(Traits.TurnSpeed)) break;
        if (!HazardMoveFront || GetDistance() < FollowRange) BeginThrow();
        else {
            StateTime[0] = Now();
            Phase = WalkingUp;
        }
        break;
    case WalkingUp:
        TrackPlayer();
        TurnToTarget(Traits.TurnSpeed);
        Walk(WalkSpeed);
        if (GetDistance() > GiveUpDistance) {
            Target = nullptr;
            return StandBy();
        }
        if (GetDistance() < FollowRange || Since(StateTime[0]) > WalkLength) BeginThrow();
        break;
    case Throwing:
        if (Since(StateTime[1]) > ReleaseTime && !std::exchange(HasActed[0], true)) Throw();
        if (Since(StateTime[2]) > StepSoundTime && !std::exchange(HasActed[1], true)) PlaySound(MoveSound, LoudVolume);
        if (Since(StateTime[0]) > ThrowLength) {
            Animate(Idle);
            StateTime[0] = Now();
            Phase = Resting;
        }
        break;
    default:
        if (Since(StateTime[0]) > ThrowRest) StandBy();
    }
    // Runs after the switch so that the hazard follows the hand in every phase; a case should
    // therefore break, and return only when it leaves the state. It is also called before Take and
    // after Release, with nothing in hand.
    PossesionObj.Hold(*PossesionPoint);
}

void cGolem::BeginThrow() {
    Animate(ThrowAnimation);
    StateTime[0] = StateTime[1] = StateTime[2] = Now();
    // HasActed[0] is still set from the conjuring, and without this reset the hazard would never
    // leave the hand.
    HasActed[0] = HasActed[1] = false;
    Phase = Throwing;
}

// The push is 30 toward the last tracked place and 15 down the mesh's axis. When Release yields no
// body, nothing is pushed.
void cGolem::Throw() {
    const Vector3 push = Normalized(TargetPosition - PossesionPoint->Position()) * ThrowSpeed - Mesh->Up() * ThrowDrop;
    if (const auto body = PossesionObj.Release(Object())) body->AddForce(push, ForceMode::Impulse);
}

void cGolem::StateThrowHazardEnd() { PossesionObj.Destroy(); }

// ---- Hits

void cGolem::Flinch() {
    if (!IsOpenHead) return;
    PossesionObj.Destroy();
    Enemy::Flinch();
}

void cGolem::StateDamageKnockBackStart() {
    Enemy::StateDamageKnockBackStart();
    PlaySound(WinceSound);
}

// A flinch during the smash cuts it off before its own closing of the head, so the head is closed
// here before StandBy.
void cGolem::StateDamageKnockBack() {
    EnemyState = "DamageKnockBack";
    if (Now() <= StateEnd) return;
    RevealHead(false);
    StandBy();
}

void cGolem::FrameTick() {
    Enemy::FrameTick();
    // Closes a share of the remaining gap each frame, so the light changes fast at first and then
    // slows. At 60 frames a second the share is one sixth: from 0 the first frame reaches about
    // 1.7 of 10.
    HeadLight->Intensity = Lerp(HeadLight->Intensity, IsOpenHead ? LitHead : 0, DeltaTime() * HeadLightRate);
    FX->Emitting = IsOpenHead;
}

} // namespace game
