#pragma once

#include "game/enemies/Enemy.h"
#include "game/enemies/shots/CarriedBomb.h"

namespace engine {
class Material;
}

namespace game {

/// The bomb-throwing robot, on the ground or on a wall. Its face is on its mesh's back: it looks, turns and walks
/// that way. The bomber throws a bomb on a high arc; the sweeper does the same, cloaked but for a while after each
/// flinch or stun; the armoured kind winds up and dashes at the player, shrugging off hits meanwhile, and is stunned
/// when it runs into a wall.
class eBomber : public Enemy {
public:
    /// Dies on the first hit; on the second, and cloaked; on the fifth, and dashes.
    ENGINE_NESTED_ENUM(Type, eBomber, eSweeper, eArmor)

    /// `Allaround` and `Boss` stand where they fall. The others stand on the ground or wall found below them when
    /// they are set up; the wall modes appear on it at once, and only `Normal` walks toward a far player.
    ENGINE_NESTED_ENUM(Mode, Allaround, Boss, Fix, Normal, Wall_Fix, Wall_Normal)

    Mode RobotMode = Mode::Fix;
    Type EnemyType = Type::eBomber;
    LayerMask FrontalColLayer;           ///< ground and walls for the dash's probes and the stun's recovery
    Ref<SceneObject> BombPoint;          ///< the hand
    Asset<Template> BombPrefab;          ///< with a `TimedBomb` and a body of mass 1
    Asset<engine::Material> CloakMats;   ///< the sweeper's cloak, worn by every part of the model
    Asset<Template> ShieldEffectPrefab;  ///< where a hit glances off the armour
    List<Asset<AudioClip>> eSeries;      ///< [0] the wind-up and stun cry, [1] the cry at the first sight of a player
    List<Asset<AudioClip>> BombSounds;   ///< [0] the throw, [1] a bomb comes to hand
    List<Ref<AudioSource>> SpinAttackSources; ///< the dash: its start and its loop

    eBomber();

    int EnemyMaxHealth() const override;

    /// Puts the sweeper's cloak on or off; the other kinds have none.
    void ToggleCloak(bool toggle);
    bool IsCloaked() const { return Cloak.IsWorn(); }

    /// The push that throws a bomb from `source` onto `target` at 45 degrees, for a body of mass 1.
    static Vector3 BallisticVel(Vector3 source, Vector3 target);

    void StateSearchStart() override;
    void StateSearch() override;
    void StateSeekStart() override;
    void StateSeek() override;
    void StateTransferFallEnd();
    void StateMoveStart();
    void StateMove();
    void StateReloadStart();
    void StateReload();
    void StateLaunchStart();
    void StateLaunch();
    void StateLaunchEnd();
    void StateChargeStart();
    void StateCharge();
    void StateDashStart();
    void StateDash();
    void StateDashEnd();
    void StateStunedStart() override;
    void StateStuned() override;
    void StateStunedEnd() override;
    void StateDamageKnockBackStart() override;
    void StateDamageKnockBack() override;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<eBomber>& table);

private:
    bool OnWall() const { return RobotMode == Mode::Wall_Fix || RobotMode == Mode::Wall_Normal; }
    bool SnapsToGround() const { return RobotMode != Mode::Allaround && RobotMode != Mode::Boss; }
    bool Cloaks() const { return EnemyType == Type::eSweeper; }
    Vector3 Front() const { return -Mesh->Forward(); }

    void Appear() override;
    void OnSighting() override;
    void ToAttackState() override;
    bool BlocksHit(const HitInfo& hit) override;
    void DropBelongings() override;

    /// One step's turn of the face toward `TargetPosition`, with the turning animation chosen once. True once it
    /// faces it.
    bool TurnFace(float degrees);
    void ShowTurn();
    void Settle();
    void Uncloak();

    CarriedBomb Bomb;
    game::Cloak Cloak;
    Quaternion TargetRotation; ///< the goal of a search turn, as the mesh's local rotation
    float TurnDirection = 0;   ///< the side of the turn that it shows; 0 before it is chosen
    float ThrowTime = 0;
    bool IsTurning = false;
    bool Reloaded = false;     ///< it holds a bomb
    bool Launched = false;     ///< this throw's bomb has left
    bool HasSeenPlayer = false; ///< once, for the object's whole life
    bool DashGrounded = false;
};

} // namespace game
