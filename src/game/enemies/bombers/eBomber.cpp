/*
 * Builds a bomb thrower, and an armoured kind that dashes instead, on the states of Enemy. Once
 * StateSeek faces the player, ToAttackState leads to Charge and Dash, to a walk up to throwing
 * range, or to Reload and Launch. The body is kinematic while it stands; a state that moves it has
 * to free it first and hold it still again afterwards. Stuns and flinches take the cloak off and
 * later make it due again, and a bomb still in hand is destroyed when the attack breaks off.
 */
#include "game/enemies/bombers/eBomber.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Material.h"
#include "game/enemies/GroundAlign.h"

namespace game {
namespace {

const EnemyTraits Bomber{.FacesBackward = true,
                         .Animations = {.Arrive = 9, .Found = 11, .Stun = 9},
                         .GaugeOffset = 1.8f,
                         .TeleportOffset = {0, 0.75f, 0},
                         .SquaredSightRange = 200, // at rest; searching, it sees farther
                         .RestTime = 4,
                         .WatchesAtRest = false,
                         .FoundPause = 1,
                         .KnockBackTime = 1.5f,
                         .FreezesInStun = false,
                         .CarriesChain = false};

// About 19 units, against about 14 at rest.
constexpr float SearchSightRange = 360; ///< squared
constexpr float FirstSearchPause = 1.9835f;

constexpr float SetUpProbe = 2;  ///< how far below it looks for the ground it was placed on
constexpr float WalkProbe = 1;
constexpr float WalkSpeed = 2.5f;
constexpr float WalkTurnSpeed = 2;   ///< degrees per step
constexpr float ThrowRange = 10;     ///< within which it stops walking and throws
constexpr float GiveUpDistance = 40; ///< beyond which it forgets the player

constexpr float ReloadTime = 1; ///< seconds from the wind-up to the bomb in hand
constexpr float ReloadLength = 2.633f;
constexpr float ThrowDelay = 1.4f;
constexpr float LaunchLength = 2.967f;

constexpr float ChargeLength = 1;
constexpr float DashLength = 1.5f;
constexpr float DashPush = 25;      ///< units per second squared
constexpr float DashProbeLift = 0.75f;
constexpr float DashProbe = 1;      ///< how near a wall stops it, and how far below the ground must be
constexpr float DashTurnSpeed = 2;  ///< degrees per step


// A kinematic body ignores forces and gravity, so the bomber keeps its place on a slope or a wall.
void HoldStill(RigidBody& body) {
    body.SetUseGravity(false);
    body.SetKinematic(true);
}

void LetFall(RigidBody& body) {
    body.SetUseGravity(true);
    body.SetKinematic(false);
}

} // namespace

ENGINE_REGISTER(eBomber);

void eBomber::Register(ClassTable<eBomber>& table) {
    table.Base<Enemy>();
    table.Field("RobotMode", &eBomber::RobotMode);
    table.Field("EnemyType", &eBomber::EnemyType);
    table.Field("FrontalColLayer", &eBomber::FrontalColLayer);
    table.Field("BombPoint", &eBomber::BombPoint);
    table.Field("BombPrefab", &eBomber::BombPrefab);
    table.Field("CloakMats", &eBomber::CloakMats);
    table.Field("ShieldEffectPrefab", &eBomber::ShieldEffectPrefab);
    table.Field("eSeries", &eBomber::eSeries);
    table.Field("BombSounds", &eBomber::BombSounds);
    table.Field("SpinAttackSources", &eBomber::SpinAttackSources);
    table.ReadOnly("Reloaded", &eBomber::Reloaded);
    table.ReadOnly("Launched", &eBomber::Launched);
    table.ReadOnly("Cloaked", [](eBomber& bomber) { return bomber.Cloak.IsWorn(); });
    table.ReadOnly("HasUncloaked", [](eBomber& bomber) { return bomber.Cloak.IsPending(); });
    // This is the bomber's own flag; its OnSighting doesn't use the FoundState of Enemy.
    table.ReadOnly("FoundState", &eBomber::HasSeenPlayer);
    table.ReadOnly("TurnDirection", &eBomber::TurnDirection);
    table.ReadOnly("DashGrounded", &eBomber::DashGrounded);
    table.Method("StateTransferFallEnd", &eBomber::StateTransferFallEnd);
    table.Method("StateMoveStart", &eBomber::StateMoveStart);
    table.Method("StateReloadStart", &eBomber::StateReloadStart);
    table.Method("StateLaunchStart", &eBomber::StateLaunchStart);
    table.Method("StateLaunchEnd", &eBomber::StateLaunchEnd);
    table.Method("StateChargeStart", &eBomber::StateChargeStart);
    table.Method("StateDashStart", &eBomber::StateDashStart);
    table.Method("StateDashEnd", &eBomber::StateDashEnd);
}

eBomber::eBomber() : Enemy(Bomber) {}

int eBomber::EnemyMaxHealth() const {
    switch (EnemyType) {
    case Type::eSweeper: return 1;
    case Type::eArmor: return 4;
    default: return 0;
    }
}

void eBomber::OnStarted() {
    // Snapping comes first, so that Enemy::OnStarted already finds the bomber on the ground. The
    // ray starts 0.5 up and is 2 long, so it reaches 1.5 below the feet.
    if (SnapsToGround()) AlignToGround(Object(), 0.5f, SetUpProbe);
    if (Cloaks()) Cloak.SetUp(*Mesh, CloakMats);
    Enemy::OnStarted();
}

// ---- Waking

void eBomber::Appear() {
    DropBelongings();
    if (OnWall()) {
        // Goes before HoldStill, because a kinematic body takes no velocity.
        _Rigidbody->SetVelocity(Vector3::Zero);
        HoldStill(*_Rigidbody);
        Object().SetPose(AppearPosition, StartRotation);
        BeginStandingBy();
    } else {
        // A body still kinematic wouldn't fall; StateTransferFallEnd holds it still again.
        LetFall(*_Rigidbody);
        Enemy::Appear();
    }
    ToggleCloak(true);
}

void eBomber::StateTransferFallEnd() { HoldStill(*_Rigidbody); }

// ---- Looking for the player

void eBomber::OnSighting() {
    // Only the first sighting plays the sound and pauses in StateFound.
    if (std::exchange(HasSeenPlayer, true)) return Enter(STATE(*this, StateSeek));
    Audio->PlayOneShot(eSeries[1]);
    Enter(STATE(*this, StateFound));
}

void eBomber::StateSearchStart() {
    Animate(Traits.Animations.Search);
    StateEnd = Now() + FirstSearchPause;
    IsTurning = false;
    TurnDirection = 0;
    TargetRotation = Mesh->LocalRotation() * AngleAxis(180, Vector3::Up);
}

void eBomber::StateSearch() {
    EnemyState = "Search";
    if (GetTarget(Front(), SearchSightRange)) return OnSighting();
    if (Now() <= StateEnd) return;

    if (!std::exchange(IsTurning, true)) {
        // Each turn flips the stored target by 180 degrees, so the search swings between the same
        // two headings instead of adding up small errors from the mesh.
        TargetRotation = TargetRotation * AngleAxis(180, Vector3::Up);
        ShowTurn();
    }
    Mesh->SetLocalRotation(RotateTowards(Mesh->LocalRotation(), TargetRotation, Traits.TurnSpeed));
    if (!SameDirection(Mesh->LocalRotation() * Vector3::Forward, TargetRotation * Vector3::Forward)) return;
    Animate(Traits.Animations.Search);
    // Resets just the timer and IsTurning. A call to StateSearchStart would also clear
    // TurnDirection and take a new target from the mesh.
    StateEnd = Now() + Traits.SearchPause;
    IsTurning = false;
}

void eBomber::ShowTurn() {
    // The direction is chosen once and kept until a state sets it back to 0, so the animation
    // doesn't flicker between 3 and 4 during a turn. While it is still 0, the next call tries
    // again.
    if (TurnDirection == 0) TurnDirection = SignedDirection(Mesh->LocalRotation() * Vector3::Forward, ToTargetDir);
    if (TurnDirection != 0) Animate(TurnDirection < 0 ? 3 : 4);
}

void eBomber::StateSeekStart() {
    TrackPlayer();
    // No animation is set here, unlike in the base method: ShowTurn picks one once it knows the
    // direction.
    TurnDirection = 0;
}

void eBomber::StateSeek() {
    EnemyState = "Seek";
    if (LostTarget()) return;
    if (TurnFace(Traits.TurnSpeed)) ToAttackState();
}

bool eBomber::TurnFace(float degrees) {
    const bool faces = TurnToTarget(degrees);
    ShowTurn();
    return faces;
}

void eBomber::ToAttackState() {
    // In Normal mode a player 12 units away is walked up to and one 8 units away is bombed at
    // once; in another mode the bomber throws from where it stands. The armoured kind charges at
    // either distance.
    if (EnemyType == Type::eArmor) Enter(STATE(*this, StateCharge));
    else if (RobotMode == Mode::Normal && GetDistance() > ThrowRange) Enter(STATE(*this, StateMove));
    else Enter(STATE(*this, StateReload));
}

// ---- Walking up to a far player

void eBomber::StateMoveStart() { Animate(10); }

void eBomber::StateMove() {
    EnemyState = "Move";
    _Rigidbody->SetUseGravity(false);
    // Velocity has no effect on a kinematic body. Gravity stays off because AlignToGround puts the
    // feet on the ground in each step.
    _Rigidbody->SetKinematic(false);
    AlignToGround(Object(), 0.5f, WalkProbe);
    if (Target) {
        TrackPlayer();
        TurnFace(WalkTurnSpeed);
        _Rigidbody->SetVelocity(Front() * WalkSpeed);
        if (GetDistance() < ThrowRange) {
            // This state registers no End method, so each way out of it has to hold the body still
            // itself.
            HoldStill(*_Rigidbody);
            return Enter(STATE(*this, StateReload));
        }
    }
    if (!Target || GetDistance() > GiveUpDistance) {
        Target = nullptr;
        HoldStill(*_Rigidbody);
        StandBy();
    }
}

// ---- The bomb

void eBomber::StateReloadStart() {
    ThrowTime = Now() + ReloadTime;
    Animate(5);
    StateEnd = Now() + ReloadLength;
}

void eBomber::StateReload() {
    EnemyState = "Reload";
    // Has to come before LostTarget, since the method returns there and the bomb would stay in the
    // hand.
    if (!Target) DropBelongings();
    if (LostTarget()) return;
    // Reloaded limits this to one bomb; without it, each step after ThrowTime would take another.
    if (Now() > ThrowTime && !Reloaded) {
        Bomb.Take(BombPrefab, *BombPoint, Target);
        Audio->PlayOneShot(BombSounds[1]);
        Reloaded = true;
    }
    // Also runs before ThrowTime, so Hold has to cope with an empty hand.
    Bomb.Hold(*BombPoint);
    if (Now() > StateEnd) Enter(STATE(*this, StateLaunch));
}

void eBomber::StateLaunchStart() {
    Launched = false;
    ThrowTime = Now() + ThrowDelay;
    Animate(6);
    StateEnd = Now() + LaunchLength;
}

void eBomber::StateLaunch() {
    EnemyState = "Launch";
    if (!Launched && !Target) DropBelongings();
    // Losing the player matters only until the throw; after it, the animation plays to its end at
    // StateEnd.
    if (!Launched && LostTarget()) return;
    if (!Launched && Now() > ThrowTime) {
        Audio->PlayOneShot(BombSounds[0]);
        if (const auto body = Bomb.Release(Object())) {
            const Vector3 push = BallisticVel(BombPoint->Position(), TargetPosition);
            // An impulse equals the computed velocity only for a body of mass 1; a heavier bomb
            // would fall short.
            body->AddForce(push, ForceMode::Impulse);
            body->AddTorque(push, ForceMode::Impulse);
        }
        // Set even if Release gave no body, so that the throw isn't tried again in the next step.
        Reloaded = false;
        Launched = true;
    }
    Bomb.Hold(*BombPoint);
    if (Now() > StateEnd) StandBy();
}

// A launch that is cut short before the throw still has a bomb in hand, which goes here.
void eBomber::StateLaunchEnd() { DropBelongings(); }

Vector3 eBomber::BallisticVel(Vector3 source, Vector3 target) {
    Vector3 path = target - source;
    const float rise = path.y;
    const float distance = Length(path);
    path.y = distance; // 45 degrees up, over the whole distance
    // For a level target 10 units away the rise is 0 and the squared speed is 10 * Gravity, whose
    // range at 45 degrees is just 10. The distance is never less than the drop, so the root is
    // defined; straight below, the sum is 0 and the bomb simply falls.
    return Normalized(path) * Sqrt((rise + distance) * Gravity);
}

void eBomber::DropBelongings() {
    Bomb.Destroy();
    // Must go with the bomb: if it stayed set, StateReload would take no new one and StateLaunch
    // would have nothing to throw.
    Reloaded = false;
}

// ---- The armoured kind's dash

void eBomber::StateChargeStart() {
    StateEnd = Now() + ChargeLength;
    Animate(0);
    Animator->SetTrigger("Stun");
    Audio->PlayOneShot(eSeries[0]);
}

void eBomber::StateCharge() {
    EnemyState = "Charge";
    if (Now() > StateEnd) Enter(STATE(*this, StateDash));
}

void eBomber::StateDashStart() {
    StateEnd = Now() + DashLength;
    Animate(8);
    LoopedSound{SpinAttackSources}.Play();
}

void eBomber::StateDash() {
    EnemyState = "Dash";
    LetFall(*_Rigidbody);
    const Vector3 probe = Position() + Up() * DashProbeLift;
    RaycastHit ground;
    // From 0.75 up and 1 long, the ray reaches 0.25 below the feet. Off the ground the body is
    // turned upright to the world instead.
    DashGrounded = Raycast(probe, -Up(), ground, DashProbe, FrontalColLayer);
    Object().SetRotation(FromToRotation(Up(), DashGrounded ? ground.Normal : Vector3::Up) * Rotation());
    LoopedSound{SpinAttackSources}.Keep();

    if (DashGrounded) {
        if (Raycast(probe, Front(), DashProbe, FrontalColLayer)) return OnFlash();
        // As an acceleration it ignores the mass: 25 over 1.5 seconds gives at most 37.5 units per
        // second.
        _Rigidbody->AddForce(Front() * DashPush, ForceMode::Acceleration);
        if (Target) {
            TrackPlayer();
            TurnFace(DashTurnSpeed);
        }
    }
    // A dash that runs out in the air goes on until it finds ground, or StateDashEnd would freeze
    // the bomber there.
    if (Now() > StateEnd && DashGrounded) StandBy();
}

void eBomber::StateDashEnd() {
    _Rigidbody->SetVelocity(Vector3::Zero);
    HoldStill(*_Rigidbody);
    LoopedSound{SpinAttackSources}.Stop();
}

bool eBomber::BlocksHit(const HitInfo& hit) {
    // By the running state, which a change sets at once, where `EnemyState` follows in the next step.
    if (StateMachine->Current().MethodName.IsAnyOf("StateCharge", "StateDash")) {
        CreateShieldFX(hit, ShieldEffectPrefab);
        HitTimer = 0;
        return true;
    }
    // A hit that isn't blocked costs the bomb, so this is no mere query: call it only for a real
    // hit.
    DropBelongings();
    return false;
}

// ---- Stuns and flinches, and the cloak that they take off

void eBomber::StateStunedStart() {
    DropBelongings();
    StateEnd = Now() + Traits.StunTime;
    Animate(Traits.Animations.Stun);
    Audio->PlayOneShot(eSeries[0]);
    Uncloak();
}

void eBomber::StateStuned() {
    EnemyState = "Stuned";
    // Lets a bomber that stood on a wall drop while it is stunned.
    LetFall(*_Rigidbody);
    if (Now() <= StateEnd) return;
    if (Cloaks()) Cloak.WearLater();
    StandBy();
}

void eBomber::StateStunedEnd() {
    Enemy::StateStunedEnd();
    Settle();
}

void eBomber::Settle() {
    // After a fall the body's own down may point anywhere, so the probe goes along the world's.
    // With no ground in reach the body is still levelled before it is held.
    AlignToGround(Object(), DashProbeLift, DashProbe, Vector3::Down, FrontalColLayer, true);
    HoldStill(*_Rigidbody);
}

void eBomber::StateDamageKnockBackStart() {
    Enemy::StateDamageKnockBackStart();
    Uncloak();
}

void eBomber::StateDamageKnockBack() {
    EnemyState = "DamageKnockBack";
    if (Now() <= StateEnd) return;
    if (Cloaks()) Cloak.WearLater();
    StandBy();
}

void eBomber::Uncloak() { ToggleCloak(false); } // which also calls off a cloak still due from before

void eBomber::FrameTick() {
    Enemy::FrameTick();
    // Runs in whichever state, so that a cloak put off by WearLater can come due after the stun or
    // flinch is over.
    Cloak.Tick();
}

void eBomber::ToggleCloak(bool toggle) {
    // OnStarted sets the cloak up only for kinds that have one, so for the others it must not be
    // worn.
    if (Cloaks()) Cloak.Wear(toggle);
}

} // namespace game
