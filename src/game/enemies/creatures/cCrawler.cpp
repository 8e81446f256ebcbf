/*
 * Runs a burrowing creature that bites, spits bombs or dives to a new place. ToAttackState chooses
 * by mode and distance, and each attack then steps through its phases and rests inside its own
 * state before StandBy. Phase, HasActed and StateTime are shared by the attacks, so each Start
 * sets the ones its state uses. The dive switches the solid colliders off and moves the object
 * while they are off, and StateDivingAttackEnd restores them.
 */
#include "game/enemies/creatures/cCrawler.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "engine/audio/AudioSource.h"
#include "game/core/helpers/Helper.h"
#include "game/effects/SpawnEffect.h"
#include "game/enemies/shots/TimedBomb.h"

namespace game {
namespace {

const EnemyTraits Crawler{.Animations = {.Search = 1, .SearchTurn = 1, .SearchOn = 1, .Seek = 1, .Found = 2},
                          .GaugeOffset = 6.5f,
                          .TeleportOffset = Vector3::Zero,
                          .FoundPause = 2};

enum Animations { Rising = 0, Idle = 1, Bite = 3, Spit = 4, ShortDive = 5, LargeDiveAnimation = 6 };

constexpr float RoarTime = 1.5f; ///< seconds into its rise
constexpr float RiseLength = 2.75f;

constexpr float BiteRange = 5.25f;
constexpr float LargeDiveRange = 10.5f;
constexpr float BiteSoundTime = 1; ///< seconds into the bite
constexpr float BiteLength = 2.5f;
constexpr float BiteRest = 2;

constexpr float SpitDelay = 1;      ///< seconds from each opening of the mouth to its bomb
constexpr float SpitInterval = 2.25f;
constexpr float SpitRest = 2.5f;
constexpr float SpitTurnSpeed = 3;  ///< degrees per step
constexpr float SpitSpeed = 25;     ///< of a bomb's push toward the player
constexpr float SpitDrop = 2.5f;    ///< of its push down

constexpr float ShortDiveMark = 6.5f; ///< units ahead where it comes out
constexpr float LargeDiveMark = 13;
constexpr float DiveShortfall = 0.25f; ///< of the large dive's move; the short one's is 0.5
constexpr float DiveProbeLift = 0.25f;
constexpr float DiveProbe = 0.3f;
constexpr float MarkTime = 2.75f;    ///< seconds into the dive
constexpr float DiveLengthTime = 7;  ///< to the burst
constexpr float MoveLead = 1.5f;     ///< seconds before the burst, when it moves
constexpr float UnderPlayerRange = 7.5f;
constexpr float BurstLength = 1.5f;
constexpr float DiveRest = 3;

} // namespace

ENGINE_REGISTER(cCrawler);

void cCrawler::Register(ClassTable<cCrawler>& table) {
    table.Base<Enemy>();
    table.Field("CreatureMode", &cCrawler::CreatureMode);
    table.Field("EnemyType", &cCrawler::EnemyType);
    table.Field("AttackCol", &cCrawler::AttackCol);
    table.Field("BombPoint", &cCrawler::BombPoint);
    table.Field("ImpactPrefab", &cCrawler::ImpactPrefab);
    table.Field("BombPrefab", &cCrawler::BombPrefab);
    table.Field("UndergroundAudio", &cCrawler::UndergroundAudio);
    table.Field("RoarSound", &cCrawler::RoarSound);
    table.Field("AttackSound", &cCrawler::AttackSound);
    table.Field("ProjectileSound", &cCrawler::ProjectileSound);
    table.Field("DiveSound", &cCrawler::DiveSound);
    table.Field("WinceSound", &cCrawler::WinceSound);
    table.ReadOnly("StateEnd", &cCrawler::StateEnd);
    table.ReadOnly("AttackCount", &cCrawler::AttackCount);
    table.ReadOnly("MaxAttack", &cCrawler::MaxAttack);
    table.ReadOnly("FoundState", &cCrawler::FoundState);
    table.ReadOnly("LargeDive", &cCrawler::LargeDive);
    table.Method("StateAppearStart", &cCrawler::StateAppearStart);
    table.Method("StateAttackStart", &cCrawler::StateAttackStart);
    table.Method("StateAttackEnd", &cCrawler::StateAttackEnd);
    table.Method("StateShootBombStart", &cCrawler::StateShootBombStart);
    table.Method("StateDivingAttackStart", &cCrawler::StateDivingAttackStart);
    table.Method("StateDivingAttackEnd", &cCrawler::StateDivingAttackEnd);
}

cCrawler::cCrawler() : Enemy(Crawler) {}

// One less than the number of hits it takes to kill: with 2, the third hit is the last.
int cCrawler::EnemyMaxHealth() const { return EnemyType == Type::cGazer ? 3 : 2; }

void cCrawler::Appear() {
    Object().SetPose(AppearPosition, StartRotation);
    EnemyState = "Appear";
    StateAppearStart();
    StateMachine->Initialize(STATE(*this, StateAppear));
}

void cCrawler::StateAppearStart() {
    Animate(Rising);
    StateTime[0] = Now();
    HasActed = false;
}

void cCrawler::StateAppear() {
    EnemyState = "Appear";
    // The time is tested before the exchange on purpose: the exchange sets the flag whenever it is
    // evaluated, so in the other order the flag would be used up on the first step and the roar
    // would never come.
    if (Since(StateTime[0]) > RoarTime && !std::exchange(HasActed, true)) {
        SpawnEffect(ImpactPrefab, Position(), Rotation());
        PlaySound(RoarSound);
    }
    if (Since(StateTime[0]) > RiseLength) StandBy();
}

// In the Normal mode it bites below 5.25 units, tries the short dive up to 10.5 and the large one
// from there on. At 8 units, for example, LargeDive is false and the dive aims 6.5 units ahead.
void cCrawler::ToAttackState() {
    const float distance = GetDistance();
    switch (CreatureMode) {
    case Mode::Fix:
    case Mode::Wall_Fix:
        if (distance < BiteRange) Enter(STATE(*this, StateAttack));
        else Enter(STATE(*this, StateShootBomb));
        break;
    case Mode::Normal:
        if (distance < BiteRange) return Enter(STATE(*this, StateAttack));
        // Set before DiveOrAttack, whose probe takes its length from this flag.
        LargeDive = distance >= LargeDiveRange;
        DiveOrAttack();
        break;
    default: TrackPlayer(); // keeps facing the player, and nothing more
    }
}

float cCrawler::DiveLength() const { return LargeDive ? LargeDiveMark : ShortDiveMark; }

// Looks for ground where the dive would come out. The ray starts 0.25 above the creature's own
// level and is 0.3 long, so it reaches only 0.05 below that level: a ledge or a deeper step ahead
// means a bite on the spot instead of a dive.
void cCrawler::DiveOrAttack() {
    const Vector3 mark = Position() + Up() * DiveProbeLift + Mesh->Forward() * DiveLength();
    const bool hasGround = Raycast(mark, -Mesh->Up(), DiveProbe, Collision_Mask());
    Enter(hasGround ? STATE(*this, StateDivingAttack) : STATE(*this, StateAttack));
}

// ---- The bite

void cCrawler::StateAttackStart() {
    Animate(Bite);
    StateEnd = Now() + BiteLength;
    Phase = 0;
    HasActed = false;
    AttackCol->SetActive(true);
}

void cCrawler::StateAttack() {
    EnemyState = "Attack";
    // StateEnd minus the bite's length is the moment the bite began, so the sound comes one second
    // in. Phase 0 is required because StateEnd is set anew for the rest.
    if (Phase == 0 && Now() > StateEnd - BiteLength + BiteSoundTime && !std::exchange(HasActed, true)) {
        PlaySound(AttackSound);
    }
    if (Now() <= StateEnd) return;
    if (Phase == 1) return StandBy();
    Animate(Idle);
    AttackCol->SetActive(false);
    StateEnd = Now() + BiteRest;
    Phase = 1;
}

// A bite that is cut short does not reach the step in StateAttack that turns the volume off, so it
// is turned off here as well.
void cCrawler::StateAttackEnd() { AttackCol->SetActive(false); }

// ---- The spit

void cCrawler::StateShootBombStart() {
    Animate(Spit);
    StateTime[0] = StateTime[1] = Now();
    Phase = 0;
    HasActed = false;
    MaxAttack = 2;
    AttackCount = 0;
}

// Bombs leave just after 1 second and 3.25 seconds; the rest begins at 4.5 and StandBy follows at
// 7. The target is checked only before the rest, so losing it then does not cut the rest short.
void cCrawler::StateShootBomb() {
    EnemyState = "ShootBomb";
    if (Phase == 1) {
        if (Now() > StateEnd) StandBy();
        return;
    }
    if (LostTarget()) return;
    TrackPlayer();
    TurnToTarget(SpitTurnSpeed);

    if (Since(StateTime[1]) > SpitInterval) {
        if (AttackCount == MaxAttack) {
            Animate(Idle);
            StateEnd = Now() + SpitRest;
            Phase = 1;
        }
        Animator->SetTrigger("Attack");
        StateTime[0] = StateTime[1] = Now();
        HasActed = false;
    }
    if (Since(StateTime[0]) > SpitDelay && AttackCount <= MaxAttack && !HasActed) SpitBomb();
}

// The push is 25 along the line from the mouth to TargetPosition, plus 2.5 down the mesh's own
// axis. For a target level with the mouth that is 25 ahead and 2.5 down. The prefab must have both
// a RigidBody and a TimedBomb, which are used without a test.
void cCrawler::SpitBomb() {
    PlaySound(ProjectileSound);
    SceneObject& bomb = *Instantiate(BombPrefab, BombPoint->Position(), BombPoint->Rotation());
    const Vector3 push = Normalized(TargetPosition - BombPoint->Position()) * SpitSpeed - Mesh->Up() * SpitDrop;
    bomb.GetComponent<RigidBody>()->AddForce(push, ForceMode::Impulse);
    bomb.GetComponent<TimedBomb>()->Player = Target;
    // The bomb appears at the mouth, where it could otherwise strike the creature that spat it.
    IgnoreCollisions(bomb, Object());
    ++AttackCount;
    HasActed = true;
}

// ---- The dive

void cCrawler::StateDivingAttackStart() {
    Animate(LargeDive ? LargeDiveAnimation : ShortDive);
    StateTime[0] = Now() + DiveLengthTime;
    StateTime[1] = Now() + MarkTime;
    Phase = 0;
    HasActed = false;
    PlaySound(DiveSound);
}

// Counted from the start, it goes under at 2.75 seconds, moves at 5.5 and bursts out at 7. The
// burst lasts 1.5 seconds and the rest 3, so StandBy comes after 11.5.
void cCrawler::StateDivingAttack() {
    EnemyState = "DivingAttack";
    switch (Phase) {
    case 0:
        if (Now() > StateTime[1]) {
            const Vector3 mark = Position() + Mesh->Forward() * DiveLength();
            SpawnEffect(ImpactPrefab, mark, Rotation());
            SpawnEffect(TeleportEffectPrefab, mark, Rotation());
            UndergroundAudio->Play();
            Burrow(true);
            // Keeps the mark, the sound and the burrowing to one time per dive.
            StateTime[1] = Infinity;
        }
        if (Now() > StateTime[0] - MoveLead && !std::exchange(HasActed, true)) {
            // The large dive moves 13 - 0.25 = 12.75 units and the short one 6.5 - 0.5 = 6, each a
            // little short of its mark.
            const float shortfall = LargeDive ? DiveShortfall : 2 * DiveShortfall;
            SurfaceBy(Mesh->Forward() * (DiveLength() - shortfall));
        }
        if (Now() <= StateTime[0]) return;
        Animate(Rising);
        UndergroundAudio->Stop();
        Burrow(false);
        SpawnEffect(ImpactPrefab, Position(), Rotation());
        StateTime[0] = Now() + BurstLength;
        Phase = 1;
        break;
    case 1:
        if (Now() <= StateTime[0]) return;
        Animate(Idle);
        StateTime[0] = Now() + DiveRest;
        Phase = 2;
        break;
    default:
        if (Now() > StateTime[0]) StandBy();
    }
}

// Moves first and then measures the player from the new place. With the player 15 units straight
// ahead, a large dive leaves 2.25, which is under 7.5, so it ends right below the player; with 25
// units it leaves 12.25 and stays where it came out. The creature keeps its own height either way,
// even if the player is in the air.
void cCrawler::SurfaceBy(Vector3 shift) {
    Object().SetPosition(Position() + shift);
    TrackPlayer();
    const Vector3 facing = Helper::MakePlanar(Object().InverseTransformDirection(TargetPosition - Position()));
    Mesh->SetLocalRotation(LookRotation(facing));
    if (Distance(Position(), TargetPosition) < UnderPlayerRange) {
        Object().SetPosition({TargetPosition.x, Position().y, TargetPosition.z});
    }
    SpawnEffect(TeleportEffectPrefab, Position(), Rotation());
}

// If the dive is broken off underground, the burst that stops the sound and restores the colliders
// is never reached, so both are done here too.
void cCrawler::StateDivingAttackEnd() {
    UndergroundAudio->Stop();
    Burrow(false);
}

// Under the ground the body is not there to run into, but its volumes still take a stomp or an attack from above.
void cCrawler::Burrow(bool under) {
    for (const auto& collider : Object().GetComponentsInChildren<Collider>()) {
        // Coming up enables each solid collider found, even one that was disabled before the dive.
        if (!collider->IsTrigger()) collider->SetEnabled(!under);
    }
}

// ---- Hits

void cCrawler::Flinch() {
    // The state is recognised by its method's name, so renaming StateDivingAttack means changing
    // this string. The burst and the rest after it belong to that state too, so no flinch
    // interrupts them either.
    if (StateMachine->Current().MethodName != "StateDivingAttack") Enemy::Flinch();
}

void cCrawler::StateDamageKnockBackStart() {
    Enemy::StateDamageKnockBackStart();
    PlaySound(WinceSound);
}

} // namespace game
