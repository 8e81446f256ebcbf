/*
 * Runs a hovering enemy that flies along a path in `Chase_Bomb` and otherwise attacks from where
 * it hovers. `StateSeek` turns it to its target and picks rockets or a carried bomb, and both
 * attacks end in standing by again. In a chase, `PhysicsTick` moves it along the path while these
 * states run beside the flight. `Target` decides its looks and whether the flight goes on, and
 * `Reloaded` must match whether a bomb hangs on it, so a bomb leaves it by `StateDropBombStart` or
 * `DropBelongings`, which both clear the flag.
 */
#include "game/enemies/creatures/cTaker.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticleSystem.h"
#include "game/effects/SpawnEffect.h"
#include "game/enemies/shots/TimedBomb.h"

namespace game {
namespace {

const EnemyTraits Taker{.Hovers = true,
                        .RestState = "Wait",
                        .Animations = {.Rest = 0, .Search = 0, .SearchTurn = 0, .SearchOn = 0, .Seek = EnemyAnimations::Keep,
                                       .KnockBack = 2},
                        .GaugeOffset = 1.6f,
                        .ParalysisHeight = 0.75f,
                        .TeleportOffset = {0, 1.5f, 0},
                        .KnockBackTime = 1.65f};

enum Animations { Hover = 0, Drop = 3 };

constexpr float DescentFactor = 750; ///< times the least descent: 7.875 units
constexpr float LeashLength = 25;    ///< beyond which it forgets a player whom it has not caught up with

constexpr float RocketDelay = 0.6335f; ///< seconds
constexpr float RocketInterval = 1;
constexpr int Rockets = 2;
constexpr float RocketSpeed = 21; ///< of the push
constexpr float RocketRest = 2;

constexpr float FetchLength = 2;
constexpr float DropLength = 3;
constexpr float DropPose = 1; ///< seconds that it shows the drop

constexpr float FlameOnVolume = 1.5f;
constexpr float FlameOffVolume = 0.75f;

} // namespace

ENGINE_REGISTER(cTaker);

void cTaker::Register(ClassTable<cTaker>& table) {
    table.Base<Enemy>();
    table.Field("CreatureMode", &cTaker::CreatureMode);
    table.Field("EnemyType", &cTaker::EnemyType);
    table.Field("Models", &cTaker::Models);
    table.Field("FireFX", &cTaker::FireFX);
    table.Field("BombPoint", &cTaker::BombPoint);
    table.Field("DropBombPoint", &cTaker::DropBombPoint);
    table.Field("BombPrefab", &cTaker::BombPrefab);
    table.Field("DropBombPrefab", &cTaker::DropBombPrefab);
    table.Field("FlameOn", &cTaker::FlameOn);
    table.Field("FlameOff", &cTaker::FlameOff);
    table.ReadOnly("Reloaded", &cTaker::Reloaded);
    table.ReadOnly("FoundTarget", &cTaker::FoundTarget);
    table.ReadOnly("CatchedPlayer", &cTaker::CatchedPlayer);
    table.ReadOnly("SplineTime", &cTaker::SplineTime);
    table.ReadOnly("FlySpeed", &cTaker::FlySpeed);
    table.ReadOnly("AttackCount", &cTaker::AttackCount);
    table.ReadOnly("StateEnd", &cTaker::StateEnd);
    table.Method("StateShootRocketStart", &cTaker::StateShootRocketStart);
    table.Method("StateReloadStart", &cTaker::StateReloadStart);
    table.Method("StateDropBombStart", &cTaker::StateDropBombStart);
}

cTaker::cTaker() : Enemy(Taker) {}

float cTaker::DescentOffset() const { return Chases() ? 0 : DescentFactor * LeastDescent; }

void cTaker::OnStarted() {
    if (Chases()) {
        _Rigidbody->SetKinematic(false); // so that it can crash into scenery
        // Without a path the chaser never flies: `PhysicsTick` skips `FlyAhead`, and `StateStand`
        // lets it attack on sight from where it is.
        PathSpline = FindPath(ActionPath);
        StartTime = Now();
    }
    Enemy::OnStarted();
}

// A chaser skips the usual entrance and takes the player as its target at once, because
// `PhysicsTick` flies it only while it has one.
void cTaker::Appear() {
    DropBelongings();
    if (!Chases()) return Enemy::Appear();
    Target = FindWithTag("Player");
    BeginStandingBy();
}

// ---- Hovering and looking

void cTaker::StateStandStart() {
    Enemy::StateStandStart();
    if (!Chases()) ForgetFarTarget();
}

void cTaker::ForgetFarTarget() {
    if (GetDistance() > LeashLength) Target = nullptr;
}

void cTaker::StateStand() {
    if (!Chases()) return Enemy::StateStand();
    EnemyState = Traits.RestState;
    // On a path it holds its attack until it is ahead of the player, so that its bombs fall in the
    // player's way.
    if ((CatchedPlayer || !PathSpline) && SeesPlayer()) OnSighting();
}

// `Homing` tracks and turns but never leaves for an attack. The other modes attack in the first
// step in which the turn brings them to face the target.
void cTaker::StateSeek() {
    EnemyState = "Seek";
    if (CreatureMode == Mode::Homing) TrackPlayer();
    const bool faces = TurnToTarget(Traits.TurnSpeed);
    if (!Chases()) ForgetFarTarget();
    // `ForgetFarTarget` may just have cleared the target, so this test has to follow it.
    if (!Target) return StandBy();
    if (CreatureMode != Mode::Homing && faces) ToAttackState();
}

void cTaker::ToAttackState() {
    // `Normal_Bomb` is not among these and fires rockets.
    const bool bombs = Chases() || CreatureMode == Mode::Fix_Bomb;
    Enter(bombs ? STATE(*this, StateReload) : STATE(*this, StateShootRocket));
}

// ---- Rockets

void cTaker::StateShootRocketStart() {
    AttackCount = 0;
    StateTime[0] = Now() + RocketDelay;
    StateTime[1] = 0;
}

// The rockets leave about 0.63 and 1.63 seconds after the start, and it stands by about 2 seconds
// after the second, at 3.63.
void cTaker::StateShootRocket() {
    EnemyState = "ShootRocket";
    if (LostTarget()) return;
    TurnToTarget(Traits.TurnSpeed);
    if (Now() > StateTime[0] && AttackCount < Rockets) {
        FireRocket();
        StateTime[0] = Now() + RocketInterval;
        ++AttackCount;
    }
    if (AttackCount < Rockets) return;
    // Zero means that the rest has not begun. The first step after the last rocket sets its end,
    // and later steps wait for it.
    if (StateTime[1] == 0) StateTime[1] = Now() + RocketRest;
    else if (Now() > StateTime[1]) StandBy();
}

void cTaker::FireRocket() {
    SceneObject& rocket = *Instantiate(BombPrefab, BombPoint->Position(), BombPoint->Rotation());
    rocket.GetComponent<TimedBomb>()->Player = Target;
    // The direction has unit length, so the push is equally strong at every distance. As an
    // impulse, it gives a heavier rocket less speed.
    rocket.GetComponent<RigidBody>()->AddForce(Normalized(TargetPosition - BombPoint->Position()) * RocketSpeed,
                                               ForceMode::Impulse);
    // The rocket starts close to the body and would otherwise collide with its own shooter.
    IgnoreCollisions(rocket, Object());
}

// ---- The carried bomb

void cTaker::StateReloadStart() {
    StateEnd = Now() + FetchLength;
    Animate(Hover);
    // A bomb that is still carried is kept, so entering the state again does not fetch a second
    // one.
    if (!Reloaded) {
        DropBomb.Take(DropBombPrefab, *DropBombPoint, Target);
        Reloaded = true;
    }
}

void cTaker::StateReload() {
    EnemyState = "Reload";
    // This comes before `LostTarget`, whose early return would leave the bomb hanging.
    if (!Target) DropBelongings();
    if (LostTarget()) return;
    DropBomb.Hold(*DropBombPoint);
    if (Now() > StateEnd) Enter(STATE(*this, StateDropBomb));
}

void cTaker::StateDropBombStart() {
    Animate(Drop);
    StateEnd = Now() + DropLength;
    StateTime[0] = Now() + DropPose;
    // The bomb falls as the state begins. The remaining 3 seconds only show the pose, for 1
    // second, and then hover.
    DropBomb.Release(Object());
    Reloaded = false;
}

void cTaker::StateDropBomb() {
    EnemyState = "DropBomb";
    if (Now() > StateTime[0]) Animate(Hover);
    if (Now() > StateEnd) StandBy();
}

void cTaker::DropBelongings() {
    DropBomb.Destroy();
    Reloaded = false;
}

// Blocks nothing, but uses the question to make it lose its bomb whenever a hit is put to it.
bool cTaker::BlocksHit(const HitInfo&) {
    DropBelongings();
    return false;
}

void cTaker::OnFlash() {
    Enemy::OnFlash();
    DropBelongings();
}

// ---- The chase

void cTaker::PhysicsTick() {
    Enemy::PhysicsTick();
    // While it is held or thrown by psychokinesis, or destroyed, the path must not move it as
    // well.
    if (Chases() && PathSpline && Target && !IsPsychokinesis && !PsychoThrown && !Destroyed) FlyAhead();
}

void cTaker::FlyAhead() {
    DropBomb.Hold(*DropBombPoint);
    // Nothing else in this class assigns `FlySpeed` or `CatchedPlayer`; they change through this
    // call. On true the flight is over, and the carried bomb goes with the creature.
    if (!FlyAheadOfTarget(StartTime, FlySpeed, CatchedPlayer)) return;

    SpawnEffect(TeleportEffectPrefab, Position(), StartRotation);
    DropBelongings();
    Remove();
}

void cTaker::OnContactEnter(const Contact& contact) {
    Enemy::OnContactEnter(contact);
    // A crash counts as a hit on itself, with its flight velocity as the force.
    if (Chases() && Target) HitSelf(Forward() * FlySpeed);
}

// ---- Looks

void cTaker::FrameTick() {
    Enemy::FrameTick();
    const bool hasTarget = static_cast<bool>(Target);
    // With a target only model 1 is active. Without one, model 0 is, as would be any model from 2
    // up.
    for (int index = 0; index < Models.Count(); ++index) Models[index]->SetActive(hasTarget == (index == 1));
    // Acts only on a change, so the sounds play once. `FoundTarget` starts false, hence no
    // flame-off sound at the beginning.
    if (hasTarget != FoundTarget) ShowFlames(hasTarget);
}

void cTaker::ShowFlames(bool burning) {
    for (const Ref<ParticleSystem>& flame : FireFX) burning ? flame->Play() : flame->Stop();
    PlaySound(burning ? FlameOn : FlameOff, burning ? FlameOnVolume : FlameOffVolume);
    FoundTarget = burning;
}

} // namespace game
