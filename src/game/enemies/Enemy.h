#pragma once

#include "game/enemies/EnemyBase.h"
#include "game/enemies/EnemyParts.h"
#include "game/enemies/EnemyTraits.h"

namespace engine {
struct AudioClip;
class AudioSource;
} // namespace engine

namespace game {

class BezierCurve;

/// The life that all enemies lead: they appear, stand by, look around, turn to the player and attack; they flinch, are
/// stunned and die; they go to sleep and come back whole. A class brings its `EnemyTraits` and its attack states, and
/// overrides the few hooks in which it differs.
class Enemy : public EnemyBase {
public:
    Ref<AudioSource> Audio;
    Ref<SceneObject> ParalysisPoint; ///< where the stun effect hangs; without one, above its feet
    Name EnemyState = "TransferFall"; ///< each state writes its name here as its step begins

    // ---- Waking, sleeping and taking hits: Enemy.cpp

    /// Appears. Nothing happens before the set-up, which ends by appearing.
    void Transfer();

    /// Goes to sleep, as good as new.
    void Reset();
    void OnHit(const HitInfo& hit);
    void OnExplosion(const HitInfo& hit);
    virtual void OnFlash();

    /// One less than the number of plain hits that kill it.
    virtual int EnemyMaxHealth() const = 0;

    void OnStarted() override;
    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override { TrackGroundedBox(contact); }
    static void Register(ClassTable<Enemy>& table);

    // ---- The shared states: EnemyStates.cpp.

    void StateTransferFallStart();
    void StateTransferFall();
    virtual void StateStandStart();
    virtual void StateStand();
    virtual void StateSearchStart();
    virtual void StateSearch();
    virtual void StateFoundStart();
    virtual void StateFound();
    virtual void StateSeekStart();
    virtual void StateSeek();
    virtual void StateRoamStart();
    virtual void StateRoam();
    virtual void StateFollowPlayerStart();
    virtual void StateFollowPlayer();
    virtual void StateStunedStart();
    virtual void StateStuned();
    virtual void StateStunedEnd();
    virtual void StateDamageKnockBackStart();
    virtual void StateDamageKnockBack();
    void StateAsleep() {}

protected:
    /// The height that stands for no descent at all. Classes that descend give multiples of it.
    static constexpr float LeastDescent = 0.0105f;

    /// `traits` must outlive the enemy.
    explicit Enemy(const EnemyTraits& traits) : Traits(traits) {}

    // ---- Hooks

    /// Picks an attack, once it faces the player. Picking none leaves it seeking.
    virtual void ToAttackState() = 0;

    /// Picks the attack at the end of following the player.
    virtual void ToCloseAttack() { ToAttackState(); }

    /// How far above its place it appears.
    virtual float DescentOffset() const { return LeastDescent; }

    /// Takes its place and its first state.
    virtual void Appear();
    virtual bool Roams() const { return false; }
    /// Its search turns are quarter turns half of the time, rather than always about-turns. Most who turn so roam.
    virtual bool TurnsByQuarters() const { return Roams(); }
    virtual float SeekTurnSpeed() const { return Traits.TurnSpeed; }
    virtual void OnSighting();

    /// Lets a shield turn a hit away before it has any effect.
    virtual bool BlocksHit(const HitInfo&) { return false; }
    virtual int DamageOf(const HitInfo& hit) const { return hit.damage; }

    /// The reaction to a hit that it survives.
    virtual void Flinch();
    virtual void AfterDeath(const HitInfo&) {}

    /// Gets rid of whatever it holds or has put out, as it dies or goes to sleep. What belongs to a single state is
    /// better put away at that state's end, which a reset runs too.
    virtual void DropBelongings() {}

    /// What else a reset puts back, after the stun is over and before it sleeps.
    virtual void OnReset() {}

    /// At the end of each turn of its search. A roamer may go for a walk.
    virtual void AfterSearchTurn();

    // ---- For the classes' own states

    void Enter(const game::StateMachine::PlayerState& state) { StateMachine->ChangeState(state); }
    void StandBy() { Enter(STATE(*this, StateStand)); }

    /// Stands by without ending the state before.
    void BeginStandingBy();
    void Animate(int animation);
    void PlaySound(const Asset<AudioClip>& clip, float volumeScale = 1) const;
    void ShowTeleport() const;
    void ShowParalysis();
    bool SeesPlayer() {
        return GetTarget(Traits.FacesBackward ? -Mesh->Forward() : Mesh->Forward(), Traits.SquaredSightRange);
    }

    /// Moves `TargetPosition` to the middle of the target, if there is one.
    void TrackPlayer();

    /// One step's turn toward `TargetPosition`. True once it faces it.
    bool TurnToTarget(float degrees);

    /// One step's walk along the ground, the way that it faces.
    void Walk(float speed);

    /// The curve of that name. One that is missing or has no length is reported, and reads as none.
    Ref<BezierCurve> FindPath(Name name) const;

    /// Moves on along `PathSpline` by one step at that speed. True at its end.
    bool FollowPath(float speed);

    /// One step of flying along `PathSpline` ahead of the target: at full speed while behind it, slowing to a stop
    /// some way ahead. `ahead` tells where it is, and `speed` keeps its pace. True at the path's end.
    bool FlyAheadOfTarget(float startTime, float& speed, bool& ahead);

    /// Stands by when the target has gone, as every attack must. True then.
    bool LostTarget();

    /// A shot from the muzzle toward `point`, each axis of its direction scattered by up to `spread`.
    SceneObject& Shoot(const Asset<Template>& shot, const SceneObject& muzzle, Vector3 point, float spread = 0);

    /// A missile at the target. One that `homes` steers after it for as long as this enemy lives.
    SceneObject& LaunchMissile(const Asset<Template>& missile, const SceneObject& muzzle, Quaternion facing,
                               bool homes);

    /// A bomb for the target, thrown out along the launcher's forward with a random impulse.
    SceneObject& LaunchBomb(const Asset<Template>& bomb, const SceneObject& launcher, float least, float most);

    /// The active members of a squad class, this one included.
    template <class Member> static List<Ref<Member>> ActiveSquad() {
        List<Ref<Member>> found;
        for (const auto& member : FindComponents<Member>()) {
            if (member->Object().IsActive() && !member->Destroyed) found.push_back(member);
        }
        return found;
    }

    const EnemyTraits& Traits;
    Vector3 StartPosition;
    Quaternion StartRotation;
    Vector3 AppearPosition;
    Ref<BezierCurve> PathSpline;
    float SplineTime = 0;    ///< along `PathSpline`, 0 to 1; kept through sleep
    float StateEnd = 0;      ///< the running state's deadline
    bool FoundState = false; ///< it has made its pause at the first sight of the player

private:
    void Die(const HitInfo& hit, bool explosion);
    void Fall();
    void Glide();
    void BeginSearchTurn();

    bool IsSetUp = false;
    bool IsTurning = false; ///< in the search
};

} // namespace game
