#pragma once

#include "engine/physics/Queries.h"
#include "game/core/StateMachine.h"
#include "game/player/CommonTuning.h"

namespace engine {
class Animator;
struct AudioClip;
class AudioSource;
class CapsuleCollider;
class RigidBody;
} // namespace engine

namespace game {

class AmigoAIBase;
class PlayerBase;

/// What a follower needs of one character model of the follower template: who it is, how fast it walks, its
/// victory voice and its ground effects.
class AmigoParams : public Component {
public:
    std::string AmigoName;      ///< the character's folder in voice paths
    std::string AmigoShortName; ///< its two letters in voice names
    float WalkSpeed = 5;
    float RunAcc = 1; ///< seconds from `WalkSpeed` to the follower's `TopSpeed`
    Asset<AudioClip> VictoryVoice;
    Ref<AmigoAIBase> AB;
    bool IsIronel = false;
    Name GroundTag; ///< of the last ground hit

    void LoadVoiceClips();
    void CreateLandFXAndSound();
    void PlayFootsteps();
    static void Register(ClassTable<AmigoParams>& table);

private:
    /// The effect of `GroundTag` in `effects`, created at that pose, with `sound` on it unless on water.
    void CreateGroundEffect(const List<Asset<Template>>& effects, Vector3 position, const Asset<AudioClip>& sound,
                            float volume) const;
};

/// The movement of a follower: it keeps to a point behind and beside the player it follows, walks or runs to reach
/// it, snaps to the ground, and is brought back to that point when it is left far behind.
class AmigoAIBase : public Component {
public:
    static constexpr float c_distance_to_run = 2;    ///< "out of distance" while the player runs
    static constexpr float c_distance_to_walk = 0.5f; ///< while the player walks
    static constexpr float c_distance_is_far = 50;   ///< brought back beyond this
    static constexpr float c_distance_raycast = 3;   ///< near and far, for the pace
    // Beside the player rather than behind him, where a follower would stand between him and the camera, hiding him.
    static constexpr Vector3 c_amigo_point_0 = XJVLua::Common::c_amigo_point_0; ///< of the second follower and on
    static constexpr Vector3 c_amigo_point_1 = XJVLua::Common::c_amigo_point_1; ///< of the first
    static constexpr float c_personal_space = 1.1f; ///< kept from the player across the ground, so as not to stand in him
    static constexpr float c_lens_clearance = 1.6f; ///< nearer than this to the camera, a follower is not drawn

    Ref<RigidBody> _Rigidbody;
    Ref<game::StateMachine> StateMachine;
    Ref<engine::CapsuleCollider> CapsuleCollider;
    Ref<SceneObject> PushCollider;
    List<Asset<Template>> FootstepFX; ///< by ground tag: Normal, Dirt, Sand, Metal, Grass, Wood, Snow, Water
    List<Asset<Template>> LandFX;
    Ref<AudioSource> VoicesAudio;
    Asset<AudioClip> IronelWalkSound;
    Asset<AudioClip> IronelLandSound;
    Ref<PlayerBase> FollowTarget;
    Ref<engine::Animator> Animator;
    Ref<AmigoParams> Params;
    Vector3 TargetDirection;
    Ref<SceneObject> SwitchTransform; ///< the follower's whole object, removed with it
    engine::RaycastHit RaycastHit;
    engine::RaycastHit FrontalHit;
    float MaxRayLenght = 0.75f;
    float CurSpeed = 0;
    float TopSpeed = 0;
    bool TotalControlLock = false; ///< set by a waiting area: no speed, no turning, no return
    bool FrontalCollision = false;
    bool IsDead = false;
    bool WalkSwitch = false;
    float RunWalkAnimation = 0;
    int PlayerAmigoIndex = 0; ///< 1 for the first follower of a player

    static LayerMask Collision_Mask();
    static LayerMask FrontalCol_Mask();

    bool IsGrounded();
    void ParentAmigo(Ref<SceneObject> parent);
    /// Does nothing unless `parent` is the present parent.
    void UnparentAmigo(Ref<SceneObject> parent);
    Vector3 AmigoPoint() const;
    bool OutOfDistance() const;
    void PlayAnimation(Name animState, Name triggerName);
    void PositionToPoint();
    void RotateAmigo();
    void AccelerationSystem();
    void UpdateAnimations();
    void DestroyAmigo();
    /// Steps out of the player, whatever he does: a vine or a bar swings him over the follower's point.
    void KeepOutOfLeader();
    /// Hides the follower while it stands at the lens, where it would fill a corner of the picture.
    void ShowUnlessAtLens();
    virtual void OnDeathEnter(int /*deathType*/) {}

    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<AmigoAIBase>& table);

protected:
    /// Turns the body so that its up is `up`, keeping its heading as far as it can.
    void AlignUp(Vector3 up);
    bool IsLeaderIn(Name state) const;

private:
    bool IsHiddenAtLens = false;
};

/// A follower's states: on the ground, in the air, at the goal, and the deaths that only `OnDeathEnter` starts.
class AmigoAI : public AmigoAIBase {
public:
    ENGINE_NESTED_ENUM(State, Ground, Air, Death, FallDeath, DrownDeath, Result)

    State AmigoState = State::Ground;
    Vector3 AirMotionVelocity;
    bool ReachedGoal = false;
    int FallDeathType = 0;
    float ResultStartTime = 0;
    bool PlayedVictoryVoice = false;

    void StateGroundStart();
    void StateGround();
    void StateAirStart();
    void StateAir();
    void StateDeathStart();
    void StateDeath();
    void StateFallDeathStart();
    void StateFallDeath();
    void StateDrownDeathStart();
    void StateDrownDeath();
    void StateResultStart();
    void StateResult();
    void PlayFaceAnim(int animIndex);
    void OnDeathEnter(int deathType) override;

    void OnCreated() override;
    void OnStarted() override;
    void PhysicsTick() override;
    void FrameTick() override;
    static void Register(ClassTable<AmigoAI>& table);

private:
    bool SnapsToGround() const { return AmigoState != State::Air && AmigoState != State::Result; }
    void StandAtPoint();
};

} // namespace game
