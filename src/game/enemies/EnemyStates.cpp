/*
 * Runs the states that enemies share, from arrival through rest, search and pursuit to stun and
 * knock-back. A Start method sets the animation and, for a timed state, StateEnd; the step method
 * of the same name then runs until it picks a successor through Enter or StandBy. Sightings at
 * rest and in search meet in OnSighting, which leads to StateSeek and from there to ToAttackState.
 * Traits supplies the times, speeds and animations.
 */
#include "game/enemies/Enemy.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "game/core/curves/BezierCurve.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

/// With which a fall starts, and to which it slows within `BrakingHeight` of the ground.
constexpr Vector3 GentleFall = Vector3::Down * (Gravity / 2);
constexpr float BrakingHeight = 0.5f;

constexpr float GlideTime = 1; ///< seconds; the last of a hovering descent
constexpr float GroundRayLength = 1;
constexpr float GiveUpDistance = 40;

bool TossCoin() { return Random().Value() > 0.5f; }

} // namespace

void Enemy::Animate(int animation) {
    if (animation != EnemyAnimations::Keep) Animation = animation;
}

void Enemy::TrackPlayer() {
    // Without a target the last position stays, so a caller can go on turning towards it.
    if (Target) TargetPosition = Target->Position() + Target->Up() * PlayerBase::StandingHeight;
}

bool Enemy::TurnToTarget(float degrees) {
    Mesh->SetLocalRotation(FaceTarget(TargetPosition, Mesh->LocalRotation(), Traits.FacesBackward, degrees));
    // One call turns by at most `degrees`, so callers repeat it in each step until this holds.
    return Mesh->LocalRotation() * Vector3::Forward == ToTargetDir;
}

void Enemy::Walk(float speed) {
    RaycastHit ground;
    // The ray runs from 0.5 above the feet to 0.5 below them. Its normal bends the velocity along
    // the slope, so that the enemy doesn't walk into a rise or off a dip.
    Raycast(Position() + Up() * (GroundRayLength / 2), -Up(), ground, GroundRayLength);
    _Rigidbody->SetVelocity(SetMoveVel(ProjectOnPlane(Mesh->Forward(), ground.Normal) * speed));
}

void Enemy::Appear() {
    _Rigidbody->SetVelocity(Traits.Hovers ? Vector3::Zero : GentleFall);
    Object().SetPose(PathSpline ? PathSpline->GetPosition(SplineTime) : AppearPosition, StartRotation);
    if (IsFixed) return BeginStandingBy();
    EnemyState = "TransferFall";
    // The first state's Start method is called by hand before Initialize, here and in
    // BeginStandingBy; later changes go through Enter.
    StateTransferFallStart();
    StateMachine->Initialize(STATE(*this, StateTransferFall));
}

void Enemy::StateTransferFallStart() {
    Animate(Traits.Animations.Arrive);
    StateEnd = Now() + DescentOffset() / Gravity;
}

void Enemy::StateTransferFall() {
    EnemyState = "TransferFall";
    if (Traits.Hovers) return Glide();
    if (!Grounded && !PathSpline) return Fall();
    _Rigidbody->SetVelocity(Vector3::Zero);
    // A grounded enemy stops here without another step along the path, since the second test is
    // then skipped.
    if (Grounded || FollowPath(AppearVelocity)) StandBy();
}

void Enemy::Fall() {
    RaycastHit below;
    const bool isLanding = Raycast(Position(), Vector3::Down, below) && below.Distance < BrakingHeight;
    // Set again in each step near the ground, so that gravity can't build the speed up before it
    // lands.
    if (isLanding) _Rigidbody->SetVelocity(GentleFall);
}

void Enemy::Glide() {
    if (Now() > StateEnd) return StandBy();
    // SmoothStep clamps, so the enemy waits at AppearPosition until the last second: with 3
    // seconds left the input is -2 and gives 0, with 0.5 left it gives 0.5, halfway down.
    const float progress = SmoothStep(0, 1, 1 - (StateEnd - Now()) / GlideTime);
    _Rigidbody->MovePosition(Lerp(AppearPosition, StartPosition, progress));
}

void Enemy::BeginStandingBy() {
    EnemyState = Traits.RestState;
    StateStandStart();
    StateMachine->Initialize(STATE(*this, StateStand));
}

void Enemy::StateStandStart() {
    Animate(Traits.Animations.Rest);
    StateEnd = Now() + Traits.RestTime;
}

void Enemy::StateStand() {
    EnemyState = Traits.RestState;
    const bool isRested = Now() > StateEnd;
    // A watcher can break off its rest at a sighting; another enemy looks only when the rest is
    // over. Either goes on to search if it then sees nobody.
    if ((isRested || Traits.WatchesAtRest) && SeesPlayer()) OnSighting();
    else if (isRested) Enter(STATE(*this, StateSearch));
}

void Enemy::OnSighting() {
    // The test of FoundPause comes first, so an enemy without a pause never sets FoundState here.
    // With one, the first sighting leads to StateFound and later ones straight to StateSeek.
    const bool pauses = Traits.FoundPause > 0 && !std::exchange(FoundState, true);
    Enter(pauses ? STATE(*this, StateFound) : STATE(*this, StateSeek));
}

void Enemy::StateSearchStart() {
    Animate(Traits.Animations.Search);
    StateEnd = Now() + Traits.SearchPause;
    IsTurning = false;
}

void Enemy::StateSearch() {
    EnemyState = "Search";
    if (SeesPlayer()) return OnSighting();
    if (Now() <= StateEnd) return;

    if (!IsTurning) BeginSearchTurn();
    if (!TurnToTarget(Traits.TurnSpeed)) return;
    StateSearchStart();
    // Has to follow StateSearchStart, which has just set the Search animation.
    Animate(Traits.Animations.SearchOn);
    AfterSearchTurn();
}

void Enemy::AfterSearchTurn() {
    if (Roams() && TossCoin()) Enter(STATE(*this, StateRoam));
}

void Enemy::BeginSearchTurn() {
    Animate(Traits.Animations.SearchTurn);
    const bool isQuarterTurn = TurnsByQuarters() && TossCoin();
    // The point lies one unit to the back of the mesh, or to its left for a quarter turn. It
    // overwrites the player's position, which StateSeekStart takes anew.
    TargetPosition = Position() + Vector3::Up - (isQuarterTurn ? Mesh->Right() : Mesh->Forward());
    IsTurning = true;
}

void Enemy::StateFoundStart() {
    Animate(Traits.Animations.Found);
    StateEnd = Now() + Traits.FoundPause;
}

void Enemy::StateFound() {
    EnemyState = "Found";
    if (Now() > StateEnd) Enter(STATE(*this, StateSeek));
}

void Enemy::StateSeekStart() {
    Animate(Traits.Animations.Seek);
    TrackPlayer();
}

void Enemy::StateSeek() {
    EnemyState = "Seek";
    if (!Target) StandBy();
    else if (TurnToTarget(SeekTurnSpeed())) ToAttackState();
}

void Enemy::StateRoamStart() {
    Animate(Traits.Animations.Walk);
    StateEnd = Now() + Traits.RoamTime;
}

void Enemy::StateRoam() {
    EnemyState = "Roam";
    Walk(Traits.WalkSpeed);
    if (Now() > StateEnd) Enter(STATE(*this, StateSearch));
}

void Enemy::StateFollowPlayerStart() {
    Animate(Traits.Animations.Walk);
    StateEnd = Now() + Traits.FollowTime;
}

void Enemy::StateFollowPlayer() {
    EnemyState = "FollowPlayer";
    TrackPlayer();
    TurnToTarget(Traits.FollowTurnSpeed);
    Walk(Traits.WalkSpeed);
    // With the default traits, at 41 units it forgets the player, at 5 it attacks at once, and at
    // 20 it keeps walking until FollowTime is over and then attacks.
    if (!Target || GetDistance() > GiveUpDistance) {
        Target = nullptr;
        StandBy();
    } else if (GetDistance() < Traits.FollowDistance || Now() > StateEnd) {
        ToCloseAttack();
    }
}

void Enemy::StateStunedStart() {
    Animate(Traits.Animations.Stun);
    StateEnd = Now() + Traits.StunTime;
    if (Traits.FreezesInStun) Animator->Speed = 0;
}

void Enemy::StateStuned() {
    EnemyState = "Stuned";
    if (Now() > StateEnd) StandBy();
}

void Enemy::StateStunedEnd() {
    // Undoes what the stun left: the frozen animator, the flag without which OnPsychokinesis
    // refuses, and the effect, whose pointer is cleared so that it isn't destroyed twice.
    Animator->Speed = 1;
    Stuned = false;
    Destroy(std::exchange(ParalysisEffect, nullptr));
}

void Enemy::StateDamageKnockBackStart() {
    Animate(Traits.Animations.KnockBack);
    StateEnd = Now() + Traits.KnockBackTime;
}

void Enemy::StateDamageKnockBack() {
    EnemyState = "DamageKnockBack";
    if (Now() > StateEnd) StandBy();
}

} // namespace game
