/*
 * Makes a companion run after the player, keep its own place beside him, and share his goal pose.
 * In the physics tick the base class settles speed, heading and wall contact, and the current
 * state then turns these into a velocity for the body. The frame tick handles animation, hides the
 * model when it is too near the camera, and brings back a follower that has fallen far behind.
 * Ground probes refresh a shared hit and ground tag, which the alignment and the footstep and
 * landing effects read afterwards, so a probe has to come before them. Names, speeds, voice and
 * ground effects belong to a separate component for each model.
 */
#include "game/characters/followers/AmigoAI.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/options/Settings.h"
#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

constexpr float ProbeLift = 0.25f;   ///< rays start this far up the follower's axis
constexpr float FrontalReach = 0.5f;
// A follower at speed 30 comes to rest in half a second.
constexpr float Brake = 60;          ///< per second, inside the follow radius
constexpr float EaseDownGround = 20; ///< per second, from above the aimed speed
constexpr float EaseDownAir = 35;
constexpr float CatchUp = 1.5f; ///< on the aimed speed, when far behind a running player
constexpr float TurnRate = 8;
constexpr float FallGravity = 25;
constexpr float WalkBlendRate = 4;
constexpr float DrownSinkSpeed = -5;
constexpr float DrownEase = 10;
constexpr float FirstVoiceDelay = 0.75f; ///< of the first follower at the goal; later ones wait longer
constexpr float LaterVoiceDelay = 1.5f;

// The position in this list is also the index into FootstepFX and LandFX, so those lists must be
// filled in the same order.
constexpr std::array GroundTags{"Normal", "Dirt", "Sand", "Metal", "Grass", "Wood", "Snow", "Water"};
// Must stay the position of "Water" in GroundTags.
constexpr int WaterIndex = 7;

int GroundTagIndex(Name tag) {
    for (int index = 0; index < static_cast<int>(GroundTags.size()); ++index) {
        if (tag == GroundTags[index]) return index;
    }
    return -1;
}

} // namespace

// ---- Per model

ENGINE_REGISTER(AmigoParams);

void AmigoParams::Register(ClassTable<AmigoParams>& table) {
    table.Field("AmigoName", &AmigoParams::AmigoName);
    table.Field("AmigoShortName", &AmigoParams::AmigoShortName);
    table.Field("WalkSpeed", &AmigoParams::WalkSpeed);
    table.Field("RunAcc", &AmigoParams::RunAcc);
    table.Field("IsIronel", &AmigoParams::IsIronel);
    table.ReadOnly("GroundTag", &AmigoParams::GroundTag);
    table.Method("PlayFootsteps", &AmigoParams::PlayFootsteps);
}

void AmigoParams::LoadVoiceClips() {
    // The language is read at the time of the call, so a later change of the setting leaves the
    // loaded clip as it is.
    const Name language = Settings::Instance()->AudioLanguage();
    VictoryVoice = Load<AudioClip>(
        Format("Win32-Xenon/sound/player/player_{}/{}/all01_v11_{}", AmigoName, language.Text(), AmigoShortName));
}

void AmigoParams::CreateGroundEffect(const List<Asset<Template>>& effects, Vector3 position,
                                     const Asset<AudioClip>& sound, float volume) const {
    const int index = GroundTagIndex(GroundTag);
    // A tag that isn't listed gives -1. That, a list that is too short and an empty slot all mean
    // no effect and no sound.
    if (index < 0 || index >= static_cast<int>(effects.size()) || !effects[index]) return;
    const auto effect = Instantiate(effects[index], position, Object().Rotation());
    // Only Ironel models replace the sound of the effect, and on water even they keep the one it
    // came with.
    if (!IsIronel || index == WaterIndex) return;
    if (const auto audio = effect->GetComponent<AudioSource>()) {
        audio->SetClip(sound);
        audio->Volume = volume;
        audio->Play();
    }
}

void AmigoParams::CreateLandFXAndSound() {
    if (AB) CreateGroundEffect(AB->LandFX, AB->RaycastHit.Point, AB->IronelLandSound, 1);
}

void AmigoParams::PlayFootsteps() {
    // IsGrounded also refreshes GroundTag, which CreateGroundEffect reads next, so the step
    // matches the floor now underfoot.
    if (AB && AB->IsGrounded()) CreateGroundEffect(AB->FootstepFX, Object().Position(), AB->IronelWalkSound, 0.5f);
}

// ---- Movement

ENGINE_REGISTER(AmigoAIBase);

void AmigoAIBase::Register(ClassTable<AmigoAIBase>& table) {
    table.Field("_Rigidbody", &AmigoAIBase::_Rigidbody);
    table.Field("StateMachine", &AmigoAIBase::StateMachine);
    table.Field("CapsuleCollider", &AmigoAIBase::CapsuleCollider);
    table.Field("PushCollider", &AmigoAIBase::PushCollider);
    table.Field("FootstepFX", &AmigoAIBase::FootstepFX);
    table.Field("LandFX", &AmigoAIBase::LandFX);
    table.Field("VoicesAudio", &AmigoAIBase::VoicesAudio);
    table.Field("IronelWalkSound", &AmigoAIBase::IronelWalkSound);
    table.Field("IronelLandSound", &AmigoAIBase::IronelLandSound);
    table.ReadOnly("CurSpeed", &AmigoAIBase::CurSpeed);
    table.ReadOnly("TopSpeed", &AmigoAIBase::TopSpeed);
    table.ReadOnly("WalkSwitch", &AmigoAIBase::WalkSwitch);
    table.ReadOnly("TotalControlLock", &AmigoAIBase::TotalControlLock);
    table.ReadOnly("PlayerAmigoIndex", &AmigoAIBase::PlayerAmigoIndex);
    table.Method("ParentAmigo", &AmigoAIBase::ParentAmigo);
    table.Method("UnparentAmigo", &AmigoAIBase::UnparentAmigo);
}

LayerMask AmigoAIBase::Collision_Mask() {
    return {"Ignore Raycast", "Water", "UI", "PlayerCollision", "BreakableObj", "Object/PlayerOnlyCol"};
}

LayerMask AmigoAIBase::FrontalCol_Mask() {
    return {"Default", "PlayerCollision", "BreakableObj", "Object/PlayerOnlyCol"};
}

// More than a query: each call casts a ray, writes RaycastHit and, on a hit, passes the tag of the
// floor to Params. After a miss, GroundTag still names the last floor. The ray starts 0.25 above
// the position, so it reaches MaxRayLenght - 0.25 below it.
bool AmigoAIBase::IsGrounded() {
    const bool hit = Raycast(Position() + Up() * ProbeLift, -Up(), RaycastHit, MaxRayLenght, Collision_Mask());
    if (hit && Params) Params->GroundTag = RaycastHit.Object()->Tag();
    return hit;
}

void AmigoAIBase::ParentAmigo(Ref<SceneObject> parent) { Object().SetParent(parent); }

void AmigoAIBase::UnparentAmigo(Ref<SceneObject> parent) {
    // Lets go only of the parent it is still attached to, so a late call from a former parent
    // can't tear it off a newer one. A null parent does nothing.
    if (parent && Object().Parent() == parent) Object().SetParent(nullptr);
}

Vector3 AmigoAIBase::AmigoPoint() const {
    // The offset is measured along the leader's own axes, so the point turns and tilts with him.
    // Followers with an index of 2 or more get one point, and the others get the other.
    const Vector3 offset = PlayerAmigoIndex >= 2 ? c_amigo_point_0 : c_amigo_point_1;
    const PlayerBase& player = *FollowTarget;
    return player.Position() + player.Right() * offset.x + player.Up() * offset.y + player.Forward() * offset.z;
}

bool AmigoAIBase::OutOfDistance() const {
    // The leader's WalkSwitch decides here, not the follower's own.
    const float radius = FollowTarget->WalkSwitch ? c_distance_to_walk : c_distance_to_run;
    return Distance(Position(), AmigoPoint()) > radius;
}

void AmigoAIBase::PlayAnimation(Name animState, Name triggerName) {
    // States call this on every step; the test keeps them from firing the trigger again once the
    // animation is running.
    if (Animator && !Animator->IsInState(animState)) Animator->SetTrigger(triggerName);
}

void AmigoAIBase::PositionToPoint() {
    // Leaves the position ProbeLift above the floor along the follower's own axis. Without a floor
    // in reach, nothing moves.
    if (IsGrounded()) SetPosition(RaycastHit.Point + Up() * ProbeLift);
}

bool AmigoAIBase::IsLeaderIn(Name state) const { return FollowTarget->GetState() == state; }

// Brakes when the follower is near its point, blocked or locked, and otherwise works towards an
// aimed speed. FrontalCollision is still that of the previous physics step here, because
// PhysicsTick casts the new ray later.
void AmigoAIBase::AccelerationSystem() {
    const float dt = DeltaTime();
    const PlayerBase& player = *FollowTarget;
    if (!OutOfDistance() || FrontalCollision || TotalControlLock) {
        if (CurSpeed > 0) CurSpeed -= Brake * dt;
    } else {
        const float aimed = WalkSwitch ? Params->WalkSpeed : TopSpeed;
        const bool isFarBehind = Distance(Position(), AmigoPoint()) > c_distance_raycast && player.CurSpeed > player.WalkSpeed;
        // With an aimed speed of 20, a follower far behind a running leader may reach 30. Once it
        // has caught up, the goal drops back to 20 and the extra speed is eased away.
        const float goal = aimed * (isFarBehind ? CatchUp : 1);
        // RunAcc is a time: the seconds from WalkSpeed to TopSpeed, so it must not be zero. The
        // gain isn't capped at the goal; a step that overshoots is drawn back by the next one.
        if (CurSpeed > goal) CurSpeed = MoveTowards(CurSpeed, goal, dt * (IsGrounded() ? EaseDownGround : EaseDownAir));
        else CurSpeed += (TopSpeed - Params->WalkSpeed) / Params->RunAcc * dt;
    }
    // Braking can overshoot: at speed 0.5, a step of 0.02 seconds takes off 1.2 and would leave
    // -0.7, which would drive the follower backwards.
    if (CurSpeed <= 0) CurSpeed = 0;
}

void AmigoAIBase::RotateAmigo() {
    const PlayerBase& player = *FollowTarget;
    const Vector3 towards = AmigoPoint() - Position();
    // The direction is flattened first and then tilted to the follower's own up axis, so a
    // difference in height doesn't pitch it.
    TargetDirection = FromToRotation(Vector3::Up, Up()) * Helper::MakePlanar(towards);
    // Set before the early return, so the choice between walk and run is renewed even without a
    // direction to turn to. While PhysicsTick doesn't call this method, the last choice stands.
    WalkSwitch = Length(towards) < c_distance_raycast && player.CurSpeed < player.WalkSpeed;
    if (TargetDirection == Vector3::Zero) return;
    const Vector3 up = RaycastHit ? RaycastHit.Normal : Up();
    // Covers a share of the remaining angle, not a fixed angle: with a step of 0.02 seconds it is
    // 0.02 * 8 = 16 percent.
    SetRotation(Slerp(Rotation(), LookRotation(TargetDirection, up), DeltaTime() * TurnRate));
}

void AmigoAIBase::AlignUp(Vector3 up) { SetRotation(FromToRotation(Up(), up) * Rotation()); }

void AmigoAIBase::PhysicsTick() {
    if (!FollowTarget || !Params) return;
    AccelerationSystem();
    // A wall sets the speed to 0, so speed alone would never let a blocked follower turn away from
    // it.
    const bool mayTurn = CurSpeed > 0 || FrontalCollision;
    if (mayTurn && OutOfDistance() && !IsLeaderIn("Talk") && !IsLeaderIn("Result") && !TotalControlLock) RotateAmigo();
    // Cast after the turn, so it tests the new heading.
    FrontalCollision = Raycast(Position() + Up() * ProbeLift, Forward(), FrontalHit, FrontalReach, FrontalCol_Mask(),
                               TriggerQuery::Ignore);
    // Done before the state runs, so the velocity it writes no longer pushes into the wall.
    if (FrontalCollision) CurSpeed = 0;
    KeepOutOfLeader();
}

void AmigoAIBase::KeepOutOfLeader() {
    // Height is left out, so a follower straight above or below the leader counts as standing on
    // him.
    const Vector3 away = (Position() - FollowTarget->Position()).WithY(0);
    const float gap = Length(away);
    if (gap >= c_personal_space || TotalControlLock) return;
    // Standing right on him, it steps to the side of its point.
    const Vector3 side = gap > 1e-3f ? away / gap : Normalized((AmigoPoint() - FollowTarget->Position()).WithY(0));
    // Moves by just the shortfall, which puts it on the edge of the personal space at once instead
    // of easing it there.
    Object().Translate(side * (c_personal_space - gap));
}

void AmigoAIBase::ShowUnlessAtLens() {
    const Ref<PlayerCamera> camera = FollowTarget->Camera;
    // Measured at the leader's standing height above the follower, not at its feet. Without a
    // camera the result is false and the model stays visible.
    const bool isAtLens =
        camera && Distance(camera->Position(), Position() + Up() * FollowTarget->StandingHeight) < c_lens_clearance;
    // The exchange stores the new answer and yields the old one, so the renderers are touched only
    // when the answer changes.
    if (isAtLens == std::exchange(IsHiddenAtLens, isAtLens)) return;
    for (const auto& renderer : Object().GetComponentsInChildren<Renderer>()) renderer->SetEnabled(!isAtLens);
}

void AmigoAIBase::UpdateAnimations() {
    if (Animator) {
        Animator->SetFloat("Speed", CurSpeed);
        Animator->SetFloat("Y Vel", _Rigidbody->Velocity().y);
        Animator->SetFloat("Run Walk Animation", RunWalkAnimation);
    }
    // Takes a quarter of a second from run to walk or back. The animator has already been given
    // the value of the previous frame.
    RunWalkAnimation = MoveTowards(RunWalkAnimation, WalkSwitch ? 1.0f : 0.0f, WalkBlendRate * DeltaTime());
}

void AmigoAIBase::FrameTick() {
    if (!FollowTarget) return;
    UpdateAnimations();
    ShowUnlessAtLens();
    PlayerBase& player = *FollowTarget;
    const bool isLeaderSettled = !IsLeaderIn("Grinding") && !IsLeaderIn("Talk") && !IsLeaderIn("Result");
    // Waits until the leader is on the ground, so the follower isn't set down in mid-air beside a
    // jump.
    if (isLeaderSettled && !TotalControlLock && Distance(Position(), player.Position()) > c_distance_is_far &&
        player.IsGrounded()) {
        SetPosition(AmigoPoint());
        // Speed and velocity are both cleared, or it would shoot off from its new place with the
        // old motion.
        CurSpeed = 0;
        _Rigidbody->SetVelocity(Vector3::Zero);
    }
}

void AmigoAIBase::DestroyAmigo() {
    if (SwitchTransform) Destroy(SwitchTransform);
    Destroy(Object());
}

// ---- States

ENGINE_REGISTER(AmigoAI);

void AmigoAI::Register(ClassTable<AmigoAI>& table) {
    table.Base<AmigoAIBase>();
    table.ReadOnly("AmigoState", &AmigoAI::AmigoState);
    table.ReadOnly("ReachedGoal", &AmigoAI::ReachedGoal);
    table.Method("StateGroundStart", &AmigoAI::StateGroundStart);
    table.Method("StateAirStart", &AmigoAI::StateAirStart);
    table.Method("StateDeathStart", &AmigoAI::StateDeathStart);
    table.Method("StateFallDeathStart", &AmigoAI::StateFallDeathStart);
    table.Method("StateDrownDeathStart", &AmigoAI::StateDrownDeathStart);
    table.Method("StateResultStart", &AmigoAI::StateResultStart);
    table.Method("PlayFaceAnim", &AmigoAI::PlayFaceAnim);
    table.Method("OnDeathEnter", &AmigoAI::OnDeathEnter);
}

void AmigoAI::OnCreated() {
    // Only references left empty are looked up, so those assigned through the registered fields
    // are kept.
    if (!_Rigidbody) _Rigidbody = GetComponent<RigidBody>();
    if (!StateMachine) StateMachine = GetComponent<game::StateMachine>();
    if (!CapsuleCollider) CapsuleCollider = GetComponent<engine::CapsuleCollider>();
    // Must come before IsGrounded, which uses it as the length of its ray.
    MaxRayLenght = PlayerBase::NormalRayLength;
    if (IsGrounded()) {
        AmigoState = State::Ground;
        StateMachine->Initialize(STATE(*this, StateGround));
    } else {
        // Called by hand so that AirMotionVelocity holds the body's velocity before the first step
        // of StateAir builds on it.
        StateAirStart();
        AmigoState = State::Air;
        StateMachine->Initialize(STATE(*this, StateAir));
    }
}

void AmigoAI::OnStarted() {
    if (Params) Params->LoadVoiceClips();
}

void AmigoAI::PhysicsTick() {
    if (!FollowTarget || !Params) return;
    // The order matters: the base settles CurSpeed and heading, the snap corrects the height, and
    // the state then makes a velocity of them.
    AmigoAIBase::PhysicsTick();
    if (SnapsToGround()) PositionToPoint();
    StateMachine->UpdateStateMachine();
}

void AmigoAI::FrameTick() {
    if (!FollowTarget || !Params) return;
    AmigoAIBase::FrameTick();
    // Follows the base tick because that may have moved the follower to its point, whose height
    // needn't match the floor there.
    if (SnapsToGround()) PositionToPoint();
    PlayFaceAnim(AmigoState == State::Result ? 4 : CurSpeed != 0 ? 1 : 0);
    // The leader stays in "Result" over many frames. ReachedGoal lets the change happen once, so
    // the voice delay isn't started over each frame.
    if (IsLeaderIn("Result") && !ReachedGoal) {
        StateMachine->ChangeState(STATE(*this, StateResult));
        ReachedGoal = true;
    }
}

void AmigoAI::PlayFaceAnim(int animIndex) {
    if (Animator) Animator->SetInteger("Face Index", animIndex);
}

void AmigoAI::StateGroundStart() { MaxRayLenght = PlayerBase::NormalRayLength; }

void AmigoAI::StateGround() {
    AmigoState = State::Ground;
    PlayAnimation("Movement (Blend Tree)", "On Ground");
    if (!IsGrounded()) {
        StateMachine->ChangeState(STATE(*this, StateAir));
        return;
    }
    // Aligned before Forward is read: the heading then lies in the plane of the floor, and the
    // projection keeps the full CurSpeed on a slope.
    AlignUp(RaycastHit.Normal);
    _Rigidbody->SetVelocity(ProjectOnPlane(Forward(), RaycastHit.Normal) * CurSpeed);
}

void AmigoAI::StateAirStart() {
    AirMotionVelocity = _Rigidbody->Velocity();
    _Rigidbody->SetVelocity(AirMotionVelocity);
}

void AmigoAI::StateAir() {
    AmigoState = State::Air;
    PlayAnimation("Air Falling", "On Air Fall");
    // Only x and z follow the heading and CurSpeed; y is left to gravity. If the body has come to
    // a complete stop, x and z keep their last values.
    if (_Rigidbody->Velocity() != Vector3::Zero) {
        AirMotionVelocity.x = Forward().x * CurSpeed;
        AirMotionVelocity.z = Forward().z * CurSpeed;
    }
    // Gravity is summed up here: starting from rest, 0.4 seconds give a fall of 25 * 0.4 = 10
    // units per second.
    AirMotionVelocity.y -= FallGravity * DeltaTime();
    AlignUp(Vector3::Up);
    _Rigidbody->SetVelocity(AirMotionVelocity);
    if (IsGrounded()) {
        StateMachine->ChangeState(STATE(*this, StateGround));
        // The IsGrounded call above has just refreshed the hit point and the tag that this effect
        // uses.
        Params->CreateLandFXAndSound();
    }
}

// Runs on entry and again on each result step, so the follower keeps to its point even if the
// leader moves, and any speed gained earlier in the tick is dropped.
void AmigoAI::StandAtPoint() {
    CurSpeed = 0;
    SetPosition(AmigoPoint());
    SetRotation(FollowTarget->Rotation());
    _Rigidbody->SetVelocity(Vector3::Zero);
}

void AmigoAI::StateResultStart() {
    PlayAnimation("GoalPose Start", "On Results");
    ResultStartTime = Now();
    PlayedVictoryVoice = false;
    StandAtPoint();
}

void AmigoAI::StateResult() {
    AmigoState = State::Result;
    // The different delays keep two followers from starting their lines together.
    const float delay = PlayerAmigoIndex >= 2 ? LaterVoiceDelay : FirstVoiceDelay;
    if (!PlayedVictoryVoice && Since(ResultStartTime) > delay) {
        if (Params->VictoryVoice && VoicesAudio) AudioManager::Instance()->PlayVoiceClip(VoicesAudio, Params->VictoryVoice, 1, false);
        // Set even when there is no clip or no audio source, so the attempt is made only once.
        PlayedVictoryVoice = true;
    }
    StandAtPoint();
}

void AmigoAI::StateDeathStart() { PlayAnimation("Death Normal", "On Death Ground"); }

void AmigoAI::StateDeath() {
    AmigoState = State::Death;
    _Rigidbody->SetVelocity(Vector3::Zero);
    // Uses the last hit without probing again; OnDeathEnter has called IsGrounded just before
    // choosing this state.
    if (RaycastHit) AlignUp(RaycastHit.Normal);
}

void AmigoAI::StateFallDeathStart() {
    AirMotionVelocity = _Rigidbody->Velocity();
    AlignUp(Vector3::Up);
    // Type 1 is a normal death that happened in the air: the vertical speed is dropped before the
    // fall begins. Type 0 keeps the speed it was falling with.
    if (FallDeathType == 1) {
        AirMotionVelocity.y = 0;
        PlayAnimation("Flip Death Fall", "On Flip Death Air");
    }
}

void AmigoAI::StateFallDeath() {
    AmigoState = State::FallDeath;
    const bool grounded = IsGrounded();
    AlignUp(grounded ? RaycastHit.Normal : Vector3::Up);
    if (grounded) PlayAnimation("Death Lay", "On Death Ground");
    else if (FallDeathType == 0) PlayAnimation("Death Fall", "On Death Air");
    AirMotionVelocity.y = grounded ? 0 : AirMotionVelocity.y - FallGravity * DeltaTime();
    _Rigidbody->SetVelocity(AirMotionVelocity);
}

void AmigoAI::StateDrownDeathStart() {
    AirMotionVelocity = _Rigidbody->Velocity();
    // Cuts off upward speed, so a follower that was rising starts to sink at once; a downward
    // speed is kept.
    AirMotionVelocity.y = Min(AirMotionVelocity.y, 0.0f);
}

void AmigoAI::StateDrownDeath() {
    AmigoState = State::DrownDeath;
    const bool grounded = IsGrounded();
    if (grounded) PlayAnimation("Death Lay", "On Death Ground");
    else PlayAnimation("Death Drown", "On Death Air");
    AlignUp(grounded ? RaycastHit.Normal : Vector3::Up);
    // Eases towards the sinking speed from either side. At -20, a step of 0.02 seconds closes a
    // fifth of the gap of 15 and gives -17.
    AirMotionVelocity.y = grounded ? 0 : Lerp(AirMotionVelocity.y, DrownSinkSpeed, DrownEase * DeltaTime());
    _Rigidbody->SetVelocity(AirMotionVelocity);
}

void AmigoAI::OnDeathEnter(int deathType) {
    // AmigoState changes only when the new state takes its first step, so IsDead is what stops a
    // second call before that.
    if (IsDead || AmigoState == State::Death || AmigoState == State::FallDeath || AmigoState == State::DrownDeath) return;
    IsDead = true;
    switch (deathType) {
    case 2: StateMachine->ChangeState(STATE(*this, StateDrownDeath)); break;
    case 1:
        // Must be set before the change of state, since StateFallDeathStart reads it to choose the
        // kind of fall.
        FallDeathType = 0;
        StateMachine->ChangeState(STATE(*this, StateFallDeath));
        break;
    case 0:
        if (IsGrounded()) {
            StateMachine->ChangeState(STATE(*this, StateDeath));
        } else {
            FallDeathType = 1;
            StateMachine->ChangeState(STATE(*this, StateFallDeath));
        }
        break;
    default: break;
    }
}

} // namespace game
