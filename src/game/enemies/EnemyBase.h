#pragma once

#include "game/core/StateMachine.h"
#include "game/objects/PsiObject.h"
#include "game/player/attacks/HitInfo.h"

namespace engine {
class Animator;
class RigidBody;
} // namespace engine

namespace game {

class EnemyRagdoll;
class GaugeController;

/// What every enemy has: a body, health, sight, a way to be carried by psychokinesis and a way to die. `Enemy` builds
/// the behaviour on it. The root keeps its placed rotation; `Mesh` does the turning. Each group below names the source
/// file that holds it.
class EnemyBase : public PsiObject {
public:
    // ---- Set where the enemy is placed

    bool FindPlayer = false;           ///< knows of the player from the start
    bool IsFixed = false;              ///< appears on the spot, and does not descend
    Name AppearPath;                   ///< a curve under "Stage/Splines" to arrive along
    float AppearVelocity = 0;          ///< units per second along it
    Name ActionPath;                   ///< a curve under "Stage/Splines" for a flier to follow
    Vector3 HomingTarget;              ///< a world point at which its wreck is thrown; zero for none
    int Score = 0;                     ///< paid to the player who kills it
    List<Ref<SceneObject>> CommandsTo; ///< enemies that die with it

    // ---- Set by the template

    Ref<game::StateMachine> StateMachine;
    Ref<RigidBody> _Rigidbody;
    Ref<engine::Renderer> Renderer; ///< shows the grab highlight
    Ref<engine::Animator> Animator;
    Ref<SceneObject> Mesh;                ///< a direct child; its local rotation is the facing
    List<Ref<SceneObject>> HomingTargets; ///< the points that the player locks on to
    Asset<Template> HitEffectPrefab, TeleportEffectPrefab, ParalysisEffectPrefab, RagdollPrefab;
    float GroundDot = 0.75f; ///< the least upward share of a floor's normal

    // ---- Life cycle, sight and turning: EnemyBase.cpp

    Ref<game::GaugeController> GaugeController;
    Ref<SceneObject> Target; ///< the player being fought
    Ref<SceneObject> ParalysisEffect;
    Vector3 TargetPosition; ///< the point that it turns toward, aims at or walks to
    Vector3 ToTargetDir;    ///< the facing last asked for: level, and in the root's frame
    bool Grounded = false;  ///< it has touched a floor since it appeared
    bool Stuned = false;    ///< from a flash until the stun ends
    int Animation = 0;      ///< goes to the animator in every step
    int MaxHealth = 0;
    int CurHealth = 0;          ///< it lives while this is 0 or more
    float HitTimer = LongUnhit; ///< seconds since the last damaging hit

    static LayerMask Collision_Mask() { return {"PlayerCollision"}; }

    /// Looks for a player unless it has a `Target`, and says whether it has one now.
    bool GetTarget(Vector3 forward, float squaredRange);

    /// The nearest visible player within range and less than a right angle off `direction`.
    Ref<SceneObject> FindClosestTarget(Vector3 direction, float squaredRange) const;
    /// Whether the object is a player who has reached the goal.
    static bool HasClearedStage(const Ref<SceneObject>& object);
    float GetDistance() const { return Distance(Position(), TargetPosition); }

    /// A local rotation of the mesh, turned by at most `degrees` toward a point, or with `inverse` away from it.
    Quaternion FaceTarget(Vector3 point, Quaternion rotation, bool inverse, float degrees);

    /// With `smooth` it eases instead, by the share `speed` of what is left each second.
    Quaternion SmoothFaceTarget(Vector3 point, Quaternion rotation, bool inverse, float speed, bool smooth);

    /// Radians from one direction to the other, positive for a turn to the right.
    static float SignedDirection(Vector3 from, Vector3 to);

    /// A walking velocity that keeps the body's rise or fall.
    Vector3 SetMoveVel(Vector3 movement) const;

    // A class that overrides one of these calls it first.
    void PhysicsTick() override;
    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<EnemyBase>& table);

    // ---- Hits and death: EnemyDeath.cpp

    bool Destroyed = false;
    bool ChainTarget = false; ///< the last homing attack was a smash, which turns the wreck into a weapon
    int ChainLevel = 0;

    /// Comes just before the hit of a homing attack: the level of the smash, or `PlainHoming`.
    void SetChainProperties(int context);

    /// Its commander has died: it blows up a moment later.
    void OnCommandDestroy(const HitInfo& hit);

    /// Kills it with its own speed, to its target's credit.
    void AutoDestroy();

    // ---- Psychokinesis: EnemyPsychokinesis.cpp. Only a stunned enemy can be held, and none survives it.

    Ref<SceneObject> PlayerPos;       ///< the hold point
    Ref<SceneObject> PlayerTransform; ///< the holder
    bool IsPsychokinesis = false;
    bool PsychoThrown = false;

    void OnPsychokinesis(Ref<SceneObject> holdPoint);
    void OnPsychoThrow(Vector3 push);
    void OnReleasePsycho();
    void OnPsychoShock(Ref<SceneObject> source) { Target = source; }
    void StateCaughtStart();
    void StateCaught();

protected:
    static constexpr int PlainHoming = 5;
    static constexpr float LongUnhit = 5; ///< seconds: past the hit interval and the health bar's stay

    /// The last common step of the set-up, once the health is known.
    void BaseStart();

    /// Undoes all that a fight has done to it.
    void Restore();

    /// The bar hangs `offset` above the origin, and shows at `scale` for a while after each hit.
    void UpdateGauge(float offset, float scale);
    void TrackGroundedBox(const Contact& contact);

    /// Whether the hit follows the last one too closely to count.
    bool IsTooSoon(const HitInfo& hit) const;

    /// A fatal hit that counts however recent the last one was.
    void HitSelf(Vector3 force);
    void CreateHitFX(const HitInfo& hit) const;
    void CreateShieldFX(const HitInfo& hit, const Asset<Template>& effect) const;

    /// Pays the score, dooms the squad and launches the wreck, which only `withChain` can carry a smash.
    void OnImpact(const HitInfo& hit, bool explosion, bool withChain);

    /// Takes the dead enemy out of play.
    void Remove();

private:
    /// Where a homing target belongs, so that it can be made again.
    struct Socket {
        Ref<SceneObject> Parent;
        Vector3 LocalPosition;
    };

    Ref<game::GaugeController> CreateGauge(const Asset<Template>& gauge);
    void RestoreHomingTargets();
    Vector3 ClosestPointToHitter(const HitInfo& hit) const;
    void DestroyHomingTargets();
    void SetUpChain(EnemyRagdoll& ragdoll, const HitInfo& hit);
    Ref<SceneObject> FindClosestChainTarget(const SceneObject& point) const;
    void DestroySlaves(const HitInfo& hit) const;
    void SynchRagdoll(SceneObject& part) const;
    void RagdollDirection(SceneObject& ragdoll, const HitInfo& hit) const;
    Routine DestroyTimed(HitInfo hit, float delay);
    void StrikeOtherEnemies();

    List<Socket> HomingSockets;
    float GaugeScale = 0;
    bool FallsByItself = false; ///< how the body was before anything held it
    bool MovesAsTold = false;
};

} // namespace game
