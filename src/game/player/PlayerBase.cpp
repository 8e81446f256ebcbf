#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "engine/audio/AudioSource.h"
#include "game/core/flow/GameManager.h"
#include "game/core/options/Settings.h"
#include "game/core/stage/ObjectManager.h"
#include "game/core/stage/StageManager.h"
#include "game/player/PlayerManager.h"
#include "game/player/SharedResources.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"

namespace game {
namespace {

/// The player is on a wall when its up has less than this in common with the world's.
constexpr float GroundDot = 0.65f;
constexpr float InvincibleAttackRadius = 0.5f;

constexpr int SolverIterations = 20;

} // namespace

PlayerBase::PlayerBase()
    : Shield(Load<Template>("Effects/PowerUps/Shield")),
      InvincibleStars(Load<Template>("Effects/PowerUps/InvincibleStars")),
      SpeedUp(Load<Template>("Effects/PowerUps/SpeedUp")),
      LostRingPrefab(Load<Template>("DefaultPrefabs/Objects/Common/LostRing")),
      OneUPSounds(LoadEach<AudioClip>("Music/", {"ExtraLife", "ExtraLifeAlt"})),
      GrindWind(Load<AudioClip>("Sounds/Rails/Whoosh")) {}

void PlayerBase::OnLoaded() {
    if (!_Rigidbody) _Rigidbody = GetComponent<RigidBody>();
    if (!CapsuleCollider) CapsuleCollider = GetComponent<engine::CapsuleCollider>();
    if (!StateMachine) StateMachine = GetComponent<game::StateMachine>();
    if (!PlayerManager) PlayerManager = GetComponent<game::PlayerManager>();
}

void PlayerBase::OnCreated() {
    _Rigidbody->SleepThreshold = 0;
    _Rigidbody->SolverIterations = SolverIterations;
    _Rigidbody->MaxAngularVelocity = Infinity;
}

void PlayerBase::SetPlayer(int id, Name player) {
    if (!Camera) Camera = FindComponent<PlayerCamera>();
    Camera->PlayerBase = *this;
    Camera->Target = CameraTarget;

    if (!HUD) HUD = FindComponent<UI>();
    HUD->PM = PlayerManager;
    SetUIGauge();

    if (PlayerVoice) PlayerVoice->Player = *this;
    if (!StageManager) StageManager = Camera->StageManager;
    StageManager->SetPlayer(player);
    if (!CameraFX) CameraFX = Camera->CameraEffects;
    for (const auto& manager : FindComponents<ObjectManager>()) manager->FindNewClosestPlayer(Object());

    PlayerNo = id;
    IsVisible = true;
}

void PlayerBase::OnStarted() {
    UseCharacterSway = Settings::Options().CharacterSway == 1;
    ClearContactPoints();
    CamOffset = CameraTargetHeight();
    ForwardMeshRotation = Forward();
    UpMeshRotation = Up();
    CanSink = true;
    GameManager::Instance()->ResetTimeScaleAndSoundPitch();
    StageManager->BGMPlayer->Mute = false;
    GenerateRotationCurve();
}

void PlayerBase::PhysicsTick() {
    UpdateTrigger();
    UpdateWallCollision();
    ComboUpdate();
    IsOnWall = Up().y < GroundDot;
    GroundNormal = RaycastHit.Normal;
    UpdateFrontalCollision();
    if (HasInvincibility) JumpAttackSphere(BodyCentre(), InvincibleAttackRadius, Forward() * CurSpeed, 1);
    MeasureVelocity();
    UpdateEnvironmentalHazards();
}

// A body that something else moves reads no velocity of its own, so its motion over the last step stands in. The
// place is noted at every step: noted only at such steps, a body that had moved by itself in between, or that was
// just placed far from the origin, would seem to have covered all of that in one step, and a jump would carry it off.
void PlayerBase::MeasureVelocity() {
    const Vector3 lastPosition = std::exchange(LastPosition, Position());
    const bool wasNoted = std::exchange(HasMeasured, true);
    WorldVelocity = Velocity();
    if (WorldVelocity == Vector3::Zero && wasNoted) WorldVelocity = (Position() - lastPosition) / StepLength;
}

void PlayerBase::FrameTick() {
    if (PlayerPrefab == Prefab::varko_fast) UpdateCameraTarget_Mach();
    else UpdateCameraTarget();
    UpdateAnimations();
    UpdatePowerUps();
    if (AcceptsSharedInput()) {
        ReadRailInput();
        ReadPathInput();
    }
    SmoothMeshRotation();
    Mesh->SetRotation(GeneralMeshRotation);
}

bool PlayerBase::IsStageRunning() const {
    return !GameManager::IsPaused() && StageManager->StageState != game::StageManager::State::Event;
}

bool PlayerBase::AcceptsSharedInput() const { return IsStageRunning() && !IsDead && GetState() != "Talk"; }

void PlayerBase::ParentPlayer(Ref<SceneObject> parent) { Object().SetParent(parent); }

void PlayerBase::UnparentPlayer(Ref<SceneObject> parent) {
    if (Object().Parent() == parent) Object().SetParent(nullptr);
}

void PlayerBase::ReleaseBody() {
    _Rigidbody->SetKinematic(false);
    _Rigidbody->Continuous = true;
}

void PlayerBase::RunState() {
    if (const auto& state = StateMachine->Current(); state.Step && !state.Holder) {
        ReleaseBody();
        CapsuleCollider->SetEnabled(true);
        LockControls = false;
        SetMachineState("StateAir");
    }
    StateMachine->UpdateStateMachine();
}

void PlayerBase::SetCameraParams(const CameraRequest& request) { Camera->SetParams(request); }

void PlayerBase::DestroyCameraParams(const CameraRequest& request) { Camera->DestroyParams(request); }

} // namespace game
