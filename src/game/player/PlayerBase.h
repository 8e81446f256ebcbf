#pragma once

#include "engine/physics/Queries.h"
#include "game/core/StateMachine.h"
#include "game/core/curves/LinearBez.h"
#include "game/core/curves/PathData.h"
#include "game/core/curves/RailData.h"
#include "game/player/Harm.h"
#include "game/player/camera/CameraParameters.h"

namespace engine {
class Animator;
struct AudioClip;
class AudioSource;
class CapsuleCollider;
class RigidBody;
} // namespace engine

namespace game {

struct GaugeRules;

class BezierCurve;
class CameraEffects;
class PathSystem;
class PlayerCamera;
class PlayerGoal;
class PlayerManager;
class PlayerVoice;
class RailSystem;
class StageManager;
class UI;

/// The controller under every playable character, on its root object. The root carries the physical heading and
/// surface alignment; the visible model follows `GeneralMeshRotation`. Speeds are units per second, and times are
/// stamps of `Now()`.
///
/// Each topic below has a source file of its own, and stands here once, with its private members last:
/// - the body: life cycle, look, camera target, probes, sand and lava, steering;
/// - what happens to it: score, power-ups, hurt and death;
/// - the states that all characters share: slow fall, talk, result, rails, paths;
/// - what their moves are built from: light dash, attacks and targets.
class PlayerBase : public Component {
public:
    /// The names of the templates under "DefaultPrefabs/Player/".
    ENGINE_NESTED_ENUM(Prefab, player_null, varko_new, varko_fast, princess, snow_board, umbrek, quellis, pemmo, nyra,
                       brakkus, torva, veska, ironel, metal_varko)

    static constexpr float StandingHeight = 0.25f;  ///< of the origin above the feet
    static constexpr float NormalRayLength = 0.75f; ///< the usual `MaxRayLenght`
    static constexpr float FastRayLength = 1.75f;   ///< the high-speed character's, which keeps hold of a crest
    static constexpr float AirGravity = 25;         ///< units per second squared

    // Ground objects of these names are hazards.
    static constexpr const char* SandName = "40000009";
    static constexpr const char* LavaName = "2820000d";

    // ---- Set by the template

    Prefab PlayerPrefab = Prefab::player_null;
    Ref<engine::Animator> Animator;
    Ref<SceneObject> Mesh;         ///< the visible model
    Ref<SceneObject> CameraTarget; ///< the point that the camera looks at; placed every frame
    Ref<game::PlayerVoice> PlayerVoice;
    Ref<AudioSource> Audio;
    Ref<AudioSource> VoicesAudio;
    LayerMask AttackMask;

    // Found on this object when left out.
    Ref<RigidBody> _Rigidbody;
    Ref<engine::CapsuleCollider> CapsuleCollider;
    Ref<game::StateMachine> StateMachine;
    Ref<game::PlayerManager> PlayerManager;

    // These default to what all characters share.
    Asset<Template> Shield;
    Asset<Template> InvincibleStars;
    Asset<Template> SpeedUp;
    Asset<Template> LostRingPrefab;
    List<Asset<AudioClip>> OneUPSounds; ///< one for each choice of music
    Asset<AudioClip> GrindWind;

    // ---- Set by the character when it is created

    std::string PlayerName;
    std::string PlayerNameShort; ///< two letters, used in the names of voices and hints
    float MaxRayLenght = 0;      ///< the ground probe reaches `StandingHeight` less than this
    float WalkSpeed = 0;
    float TopSpeed = 0;
    float GrindSpeedOrg = 0; ///< the speed to which a grind recovers
    float GrindAcc = 0;      ///< scales the boost of a grind trick
    float GrindSpeedMax = 0;

    // ---- Life cycle and identity: PlayerBase.cpp

    Ref<PlayerCamera> Camera;
    Ref<CameraEffects> CameraFX;
    Ref<game::StageManager> StageManager;
    Ref<UI> HUD;
    int PlayerNo = 0;
    int AmigoIndex = 0;     ///< companions that have joined
    bool IsVisible = false; ///< false while shrunk or hidden from enemies
    bool IsDead = false;
    bool LockControls = false; ///< no steering in the next step; a state that holds the player sets it every step
    Vector3 WorldVelocity;     ///< the body's velocity, or the measured one while something carries the body

    PlayerBase();

    /// Hooks a freshly spawned character up to the stage's camera, HUD and managers.
    void SetPlayer(int id, Name player);

    /// For data and scripts, which know the template only by name; code asks `Is`.
    bool GetPrefab(std::string_view name) const { return EnumName(PlayerPrefab) == name; }
    bool Is(Prefab prefab) const { return PlayerPrefab == prefab; }

    /// The lead character while one of its gems makes it small.
    bool IsShrunk() const { return PlayerPrefab == Prefab::varko_new && !IsVisible; }

    /// The middle of the standing body.
    Vector3 BodyCentre() const { return Position() + Up() * StandingHeight; }

    /// Neither paused nor in an event.
    bool IsStageRunning() const;

    /// Whether the buttons of rails and paths count.
    bool AcceptsSharedInput() const;

    void ParentPlayer(Ref<SceneObject> parent);

    /// Does nothing unless `parent` is the present parent.
    void UnparentPlayer(Ref<SceneObject> parent);

    /// Puts a body that a ride has held back into the simulation.
    void ReleaseBody();

    /// Runs the state machine's step. A state whose object has gone (a ride destroyed while it held its rider) is left
    /// for the air, with the body and the controls given back, so that no step of a thing that is gone runs.
    void RunState();

    void SetCameraParams(const CameraRequest& request);
    void DestroyCameraParams(const CameraRequest& request);

    /// Enters the character's first state.
    virtual void StartPlayer(bool /*talkStart*/) {}

    /// Restores what the character carries from one section to the next.
    virtual void SetStoredAttributes() {}

    /// Opens or closes the HUD's action gauge.
    virtual void SetUIGauge() {}

    /// How the HUD runs the gauge that this character opens, or none for a character without a module.
    virtual const GaugeRules* OwnGauge() const { return nullptr; }

    /// What the HUD points out on screen for this character, if anything.
    virtual Ref<SceneObject> MarkedObject() const { return {}; }

    /// Whether the homing reticle follows the target in any state, as for one who holds something to throw at it.
    virtual bool AimsWhatItHolds() const { return false; }

    /// The targets that the HUD marks with a square each, if any.
    virtual List<Ref<SceneObject>> LockOnMarks() const { return {}; }

    /// The name that the running state reports, such as "Ground".
    virtual Name GetState() const { return "null"; }

    /// Reports a state's name. One that the character does not know leaves the name as it was.
    virtual void SetState(Name /*stateName*/) {}

    /// Hands control back to one of the character's own states, such as "StateGround".
    virtual void SetMachineState(Name /*stateName*/) {}

    /// A set piece lets go of its rider with a jump. The high-speed form and the board rider, who ignore a request for
    /// "StateJump" (A on a path or rail does nothing for them), take their own airborne state here: a set piece that
    /// asked for the jump by name would hold them for good.
    virtual void JumpOff() { SetMachineState("StateJump"); }
    virtual void OnWaterSlideEnter(Name /*spline*/, bool /*triggerState*/, float /*speed*/) {}

    /// Only the lead character and its high-speed variant have a super form.
    virtual bool IsInSuperForm() const { return false; }

    /// The board rider, while it has its board.
    virtual bool IsOnBoard() const { return false; }

    /// Lets a character put a sound of its own on a footstep or landing effect on dry ground.
    virtual void OnSurfaceEffect(SceneObject& /*effect*/, bool /*isLanding*/) {}

    // A character that overrides one of these calls it first.
    void OnLoaded() override;
    void OnCreated() override;
    void OnStarted() override;
    void PhysicsTick() override;
    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override { SaveContactPoints(contact); }
    void OnContactStay(const Contact& contact) override { SaveContactPoints(contact); }
    void OnContactExit(const Contact& contact) override { SaveContactPoints(contact); }

private:
    void MeasureVelocity();

    Vector3 LastPosition;
    bool HasMeasured = false; ///< a step has noted `LastPosition`

public:
    // ---- What data sets, messages reach and traces read: PlayerTable.cpp

    static void Register(ClassTable<PlayerBase>& table);

private:
    static void RegisterMotion(ClassTable<PlayerBase>& table);
    static void RegisterCondition(ClassTable<PlayerBase>& table);

public:
    // ---- Model, animation and sound: PlayerLook.cpp

    /// The values of `JumpAnimation`.
    enum JumpPose { Launching, Spinning, Falling };

    Vector3 ForwardMeshRotation; ///< the root's forward, smoothed
    Vector3 UpMeshRotation;      ///< the root's up (world up in the air), smoothed
    Quaternion GeneralMeshRotation;
    bool UseCharacterSway = false;
    int JumpAnimation = 0;
    float RunWalkAnimation = 0; ///< 0 running to 1 walking
    bool IdleAnimPlayed = false;
    float IdleTimer = 0;

    /// Sets the trigger unless the animator is in that state already, so it may be called every step.
    void PlayAnimation(Name animState, Name triggerName);

    /// The next of the idle gestures 0 to `maxIndex`. Every third comes with a quote or a hint.
    void PlayIdleEvent(int maxIndex);
    virtual void UpdateAnimations();

    /// Plays a sound effect once on `Audio`. None is skipped.
    void PlaySound(const Asset<AudioClip>& clip) const;

    /// Shows the hint "hint_<soundName>" while that voice clip plays.
    void ShowSpokenHint(const std::string& soundName);

    /// Points the model along the smoothed directions.
    void PoseMesh() { GeneralMeshRotation = LookRotation(ForwardMeshRotation, UpMeshRotation); }

    /// Points the model exactly as the root points.
    void SnapMesh() { GeneralMeshRotation = LookRotation(Forward(), Up()); }

private:
    void SmoothMeshRotation();
    void PlayIdleRemark();

    int IdleAnim = 0;     ///< the next gesture
    int IdleIndex = 0;    ///< the next hint
    int TriggerIndex = 0; ///< gestures since the last remark
    bool HasWaitQuote = false;

public:
    // ---- The point that the camera looks at: PlayerCameraTarget.cpp

    float CamDirDot = 0; ///< sideways lean of the camera target
    float CamOffset = 0; ///< height of the camera target

private:
    void UpdateCameraTarget();
    void UpdateCameraTarget_Mach();
    void LeanCameraTarget(bool leans, float goal);
    void PlaceCameraTarget(float lift, float height);
    static float CameraTargetHeight();
    bool IsInCloseCameraEvent() const;

public:
    // ---- Probes: PlayerProbes.cpp

    engine::RaycastHit RaycastHit; ///< the last ground probe; zero after a miss
    engine::RaycastHit FrontalHit;
    Vector3 GroundNormal; ///< the normal of `RaycastHit` as the step began
    Vector3 WallNormal;   ///< the most level surface that the body touches while it finds no ground
    bool FrontalCollision = false;
    bool IsOnWall = false;

    static LayerMask Collision_Mask();
    static LayerMask FrontalCol_Mask();
    static LayerMask FastFrontalCol_Mask();
    static LayerMask JumpAttack_Mask();
    static LayerMask Trigger_Mask();

    /// Casts the ground probe, and keeps its result in `RaycastHit`.
    bool IsGrounded();

    /// With `align`, whether the ground is too steep to stand on; without, whether it is walkable.
    bool ShouldAlignOrFall(bool align) const;
    bool IsOnWalkableGround() { return IsGrounded() && ShouldAlignOrFall(false); }

    /// Snaps the body onto the ground, if there is any.
    void PositionToPoint();

    /// A flight follows the heading while the body moves, and while it is perched on something that is no ground.
    bool CanSteerInAir() const;

    /// Turns a fall onto a slope into a slide down it.
    void DoWallNormal();

    /// The way downhill along a surface.
    static Vector3 GetPerpendicularDirection(Vector3 surfaceNormal);
    void SaveContactPoints(const Contact& contact);
    void ClearContactPoints();

private:
    void UpdateTrigger();
    void UpdateWallCollision();
    void UpdateFrontalCollision();

    List<Vector3> Contacts; ///< normals of the contacts since the last step
    Overlaps LastTriggers;  ///< what the trigger box held in the last step

public:
    // ---- Sinking sand and lava: PlayerHazards.cpp

    bool CanSink = false;
    bool LockSink = false; ///< holds the present depth
    bool IsSinking = false;
    bool CanSinkJump = false;
    float SinkPosition = 0; ///< depth, 0 to 1
    Name ColName;           ///< of the ground object

    bool CanJumpFromSink() const { return !IsSinking || CanSinkJump; }

private:
    void UpdateEnvironmentalHazards();
    void StartSinking();
    void Sink();

    float SinkStartTime = 0;

public:
    // ---- Steering and speed: PlayerMovement.cpp

    Vector3 TargetDirection; ///< where the stick points, in the world
    float CurSpeed = 0;      ///< along the heading
    float MaximumSpeed = 0;  ///< what acceleration aims at; set by the character each step
    bool WalkSwitch = false; ///< the stick is tilted only part of the way
    FloatCurve RotOverSpdCurve;

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    float BodySpeed() const { return Length(Velocity()); }

    /// The left stick as a unit direction (or zero), seen from the camera and tilted onto the player's up.
    Vector3 StickDirection() const;
    void RotatePlayer(float airRotSpeed, bool useOverride = false, float overrideValue = 0);
    void AccelerationSystem(float acceleration, float deceleration);
    void GenerateRotationCurve();

    /// Turns the root the shortest way until its up is `up`. Zero changes nothing.
    void AlignUp(Vector3 up);
    void AlignToGround();
    void TurnUpright() { AlignUp(Vector3::Up); }

private:
    float TurnRate(float airRotSpeed);
    float SteeringAlongMotion() const;

public:
    // ---- Score, rings and lives: PlayerRewards.cpp

    Ref<SceneObject> ComboUI;

    /// `rainbow` marks a trick, which is paid at once and grows with each trick that follows.
    void AddScore(int score, bool rainbow = false);
    void AddRing(int amount);
    void AddLife();
    void SetUIItemBox(int index);

private:
    struct ComboTally {
        int Score = 0;
        int Level = 0;
    };

    void AddTrickScore(int score);
    void ComboUpdate();
    void FinishCombo();
    void ShowCombo(int bonus, int rank);

    ComboTally PlainTally; ///< paid when the combo ends
    ComboTally TrickTally; ///< paid trick by trick
    bool IsComboRunning = false;
    bool TrickCombo = false; ///< the last score was a trick
    float ComboTime = 0;     ///< of the last score

public:
    // ---- Power-ups: PlayerPowerUps.cpp

    bool HasShield = false;
    bool HasInvincibility = false;
    bool HasSpeedUp = false;
    Ref<SceneObject> ShieldObject;
    Ref<SceneObject> InvStarsObject;
    Ref<SceneObject> SpeedUpObject;

    /// "Shield", "Invincible" or "SpeedUp". One that is held already is not restarted.
    void GrantPowerUp(Name type);
    void RemoveShield();

private:
    void UpdatePowerUps();
    Ref<SceneObject> AttachPowerUp(const Asset<Template>& effect);

    float InvincibleTime = 0;
    float SpeedUpTime = 0;

public:
    // ---- Hurt and death: PlayerDamage.cpp

    float ImmunityTime = 0; ///< when hits start to count again
    int FallDeathType = 0;  ///< 0 a fall, 1 a hit in the air

    bool IsImmune() const { return ImmunityTime > Now(); }

    /// -1 when not attacking, 0 for a weak attack and 1 for a strong one.
    virtual int AttackLevel() const { return -1; }
    virtual bool IsInvulnerable(int hurtType) const { return AttackLevel() >= hurtType; }

    /// Frees a character that a ride holds. Characters call this first, and then take the hit.
    virtual void OnHurtEnter(int hurtType);

    /// Costs one ring, at most `2 * rate` times a second; without rings it kills.
    virtual void OnBulletHit(Vector3 direction, float rate, int deathType);

    /// Characters mark themselves dead here, and end with `DoDeath`.
    virtual void OnDeathEnter(int /*deathType*/) {}
    void DoDeath(int deathType);

    /// Scatters lost rings. The ring count is the caller's to change.
    void CreateRings(int rings, bool isSuperSpeed);

    /// Fades out after two seconds, and after three takes a life and reloads the section.
    Routine RestartStage();

    void StateDeathStart();
    void StateDeath();
    void StateFallDeathStart();
    void StateFallDeath();
    void StateDrownDeathStart();
    void StateDrownDeath();

private:
    void PlayDeathVoice(int group);

public:
    // ---- Slow fall, talk and result: PlayerStates.cpp

    Vector3 AirVelocity; ///< carried by the slow fall and the deaths
    Ref<game::PlayerGoal> PlayerGoal;
    float ResultTime = 0;

    /// Clears the stage.
    void OnGoalRing(Ref<game::PlayerGoal> goal);

    void StateSlowFallStart();
    void StateSlowFall();
    void StateTalkStart();
    void StateTalk();
    void StateResultStart();
    void StateResult();

private:
    void SteerAirVelocity(Vector3 heading);
    void ApplyAirVelocity();
    void StandStill();
    void StandAtGoal();

    float SlowFallTime = 0;
    float SlowFallSpeed = 0;
    float TalkTime = 0;

public:
    // ---- Rails: PlayerRails.cpp

    Ref<game::RailSystem> RailSystem;
    game::RailData RailData; ///< where the player is on the rail
    int RailType = 0;
    float GrindTime = 0; ///< along the rail, 0 to 1
    float GrindDir = 0;  ///< 1 along the rail, -1 against it
    float GrindSpeed = 0;
    bool GrindTrick = false;
    bool RailSwitch = false;

    void OnRailEnter(Ref<game::RailSystem> rail, int railType);
    Ref<game::RailSystem> GetRailSystem() const { return RailSystem; }

    /// The left stick's X, as the player's own right.
    float GetRailInput() const;

    /// Looks for a rail to the right, or with `invert` to the left.
    bool CanChangeRail(bool invert);

    /// Starts the hop to the rail that `CanChangeRail` found.
    void OnChangeRail(bool invert);

    void StateGrindingStart();
    void StateGrinding();
    void StateGrindingEnd();

private:
    void ReadRailInput();
    void TakePlaceOnRail();
    void UpdateGrindSpeed();
    void StartGrindTrick();
    void FlyOffRail();
    void AlignWithRail();
    void MoveOntoRail();
    void PlayGrindAnimation();

    Ref<game::RailSystem> LeftRailSystem; ///< found for a switch, on either side
    Vector3 Normal;                       ///< the player's up, blending toward the rail's
    Vector3 NewPos;                       ///< where the hop of a switch has got to
    float GrindStartTime = 0;
    float GrindFlipTime = 0;
    float GrindSplineLength = 0;
    float GrindNormalTime = 0; ///< the share of the blend taken each step
    float GrindUpdateTime = 0; ///< seconds on this rail, up to 1
    float SwitchTime = 0;      ///< seconds into the switch, up to 1
    bool LeftSwitching = false;

public:
    // ---- Paths: PlayerPaths.cpp

    game::PathData PathData; ///< the lane's line at the player's sideways place
    LinearBez LinearBezier;  ///< through the points of `PathData`
    float PathSpeed = 0;
    float PathTime = 0;  ///< along the line, 0 to 1
    int PathMoveDir = 0; ///< 1 along the line, -1 against it

    void OnPathEnter(game::PathSystem& path, bool canJumpOff, float yOffset);

    /// The way of travel along the path.
    Vector3 PathHeading() const;

    /// The curve of that name under "Stage/Splines/"; none when it is missing.
    static Ref<BezierCurve> GetSpline(Name spline);

    void StatePathStart();
    void StatePath();
    void StatePathEnd();

private:
    void ReadPathInput();

    float PathYOffset = 0;
    bool PathJumpOff = false;

public:
    // ---- Light dash: PlayerLightDash.cpp

    /// As `CanLightDash` last found them; the other helpers index this list. Collected rings leave gaps.
    List<Ref<SceneObject>> LightDashRings;

    bool CanLightDash(float distance);

    /// From `position` to the ring's place on its curve; infinite when it has none.
    float GetRingSplineDist(int index, Vector3 position) const;
    Ref<BezierCurve> GetRingSpline(int index) const;

    /// The nearest ring ahead of the player, or ahead of ring `ignore` when that is not -1. -1 when there is none.
    int ClosestLightDashRing(float distance, int ignore = -1) const;

    /// Whether exactly one ring, then `index`, lies close ahead.
    bool LastLightDashRing(Vector3 direction, int& index) const;

    /// Where the player would stand just below `splinePos`; that point itself when no ground is near.
    static Vector3 LightDashGroundPos(Vector3 splinePos);

    // ---- Attacks and targets: PlayerAttacks.cpp. Each sphere says whether it found any collider.

    Ref<SceneObject> HomingTarget;

    bool AttackSphere(Vector3 position, float radius, Vector3 force, int damage);

    /// Hits only enemies' contact volumes.
    bool JumpAttackSphere(Vector3 position, float radius, Vector3 force, int damage);

    /// Sends `message` with `context`, unless it is empty, before each hit.
    bool HomingAttackSphere(Vector3 position, float radius, Vector3 force, int damage, Name message, int context);

    /// Pushes each target away from the player and a little upward.
    bool AttackSphere_Dir(Vector3 position, float radius, float force, int damage);

    /// Turns projectiles back.
    bool DeflectSphere(Vector3 position, float radius);

    /// Pulls rings in.
    bool AttractSphere(float radius);

    Ref<SceneObject> FindHomingTarget(bool onlyEnemy) const;
    bool CanSetHomingTarget(const SceneObject& target, bool onlyEnemy) const;
    Ref<SceneObject> FindPsychoTarget() const;
    List<Ref<SceneObject>> FindLaserTarget() const;
};

} // namespace game
