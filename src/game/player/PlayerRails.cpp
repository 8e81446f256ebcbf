#include "game/player/PlayerBase.h"

#include "engine/Physics.h"
#include "engine/animation/Animator.h"
#include "game/core/input/GameInput.h"
#include "game/objects/rails/RailCollision.h"
#include "game/objects/rails/RailSystem.h"
#include "game/player/PlayerManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/effects/EffectsBase.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {
namespace {

constexpr float SlopeGain = 0.3f;   ///< speed gained per step on a vertical drop
constexpr float TrickBoost = 0.75f; ///< share of `GrindAcc`

// Seconds.
constexpr float JumpDelay = 0.1f;
constexpr float TrickSeconds = 1;
constexpr float SwitchSeconds = 0.425f;
constexpr float NormalBlendSeconds = 0.3f;

// The sphere in which a neighbouring rail is looked for.
constexpr float SwitchReach = 2;
constexpr float SwitchRadius = 1.5f;

constexpr float SwitchLift = 0.1f; ///< units per step, which makes the switch a hop
constexpr float SwitchPull = 0.5f; ///< the share of the way to the new rail per step, for each second of the switch

// How much faster than `NormalBlendSeconds` the rider turns to the rail: on joining it, and from a second later.
constexpr float FirstHaste = 2;
constexpr float SettledHaste = 0.5f;

bool CanBeRidden(Ref<RailSystem> rail) { return rail && rail->Length() > 0; }

} // namespace

void PlayerBase::OnRailEnter(Ref<game::RailSystem> rail, int railType) {
    if (GrindSpeedMax <= 0) return; // a character that cannot grind would stand on the rail for good
    const Name state = GetState();
    if ((state == "Grinding" && RailSystem == rail) || state == "Death" || !CanBeRidden(rail)) return;
    RailSystem = rail;
    RailType = railType;
    StateMachine->ChangeState(STATE(*this, StateGrinding));
}

void PlayerBase::TakePlaceOnRail() {
    const game::RailSystem::Place place = RailSystem->Locate(BodyCentre(), Forward());
    GrindSplineLength = RailSystem->Length();
    GrindTime = place.Time;
    GrindDir = place.Direction;
    RailData = RailSystem->GetRailData(GrindTime);
}

void PlayerBase::StateGrindingStart() {
    SetState("Grinding");
    GrindStartTime = Now();
    GrindFlipTime = 0;
    SwitchTime = 1;
    GrindTrick = false;
    RailSwitch = false;
    TakePlaceOnRail();
    GrindSpeed = Clamp(Dot(RailData.tangent * GrindDir, WorldVelocity), 0.0f, GrindSpeedMax);

    // Later grinds blend on from the normal that the last one left.
    if (Normal == Vector3::Zero) Normal = Normalized(BodyCentre() - RailData.position);
    GrindNormalTime = 0;
    PlayerManager->FXBase->CreateRailFX(RailType);
}

void PlayerBase::StateGrinding() {
    SetState("Grinding");
    LockControls = true;
    if (!CanBeRidden(RailSystem)) return FlyOffRail();

    GrindUpdateTime = Clamp01(Since(GrindStartTime));
    UpdateGrindSpeed();
    GrindTime += GrindSpeed / GrindSplineLength * GrindDir * StepLength;

    // The step runs on after this and stands the player on the rail's very end. The next state has kept the velocity.
    if (GrindTime > 1 || GrindTime < 0) FlyOffRail();

    RailData = RailSystem->GetRailData(GrindTime);
    AlignWithRail();
    MoveOntoRail();
    PlayGrindAnimation();

    if (GrindTrick && Since(GrindFlipTime) > TrickSeconds) {
        PlayAnimation("Grind", "On Grind");
        GrindTrick = false;
    }
    if (RailSwitch && SwitchTime > SwitchSeconds) {
        PlayerManager->FXBase->CreateRailContactFX(RailType);
        RailSwitch = false;
    }
}

void PlayerBase::StateGrindingEnd() { PlayerManager->FXBase->DestroyRailFX(); }

void PlayerBase::UpdateGrindSpeed() {
    if (GrindSpeed < GrindSpeedOrg) GrindSpeed = Lerp(GrindSpeed, GrindSpeedOrg, StepLength);
    else GrindSpeed = Min(GrindSpeed - SlopeGain * (RailData.tangent.y * GrindDir), GrindSpeedMax);
    CurSpeed = GrindSpeed;
}

void PlayerBase::FlyOffRail() {
    if (GrindSpeed < 0) GrindDir = -GrindDir;
    SetVelocity(RailData.tangent * (GrindSpeed * GrindDir));
    if (PlayerPrefab == Prefab::snow_board) SetMachineState("StateAir");
    else StateMachine->ChangeState(STATE(*this, StateSlowFall));
}

void PlayerBase::AlignWithRail() {
    const float haste = Lerp(FirstHaste, SettledHaste, GrindUpdateTime);
    GrindNormalTime += Lerp(GrindNormalTime, 1, StepLength / NormalBlendSeconds * haste);

    // The share about doubles with each step, and would overflow on a long rail.
    GrindNormalTime = Min(GrindNormalTime, 1.0f);
    Normal = Normalized(Slerp(Normal, RailData.normal, GrindNormalTime));
    SetRotation(LookRotation(RailData.tangent * GrindDir, Normal));
    SetVelocity(Vector3::Zero);
    SnapMesh();
}

void PlayerBase::MoveOntoRail() {
    const Vector3 seat = RailData.position + Up() * StandingHeight;
    if (RailSwitch) {
        SwitchTime = Min(SwitchTime + StepLength, 1.0f);
        NewPos = Lerp(NewPos + Up() * SwitchLift, seat, SwitchTime * SwitchPull);
    }
    _Rigidbody->MovePosition(RailSwitch ? NewPos : seat);
}

void PlayerBase::PlayGrindAnimation() {
    if (PlayerPrefab == Prefab::snow_board && Controls().AButton.Holding) {
        PlayAnimation("Crouch", "On Crouch");
    } else if (GrindTrick) {
        PlayAnimation("Grind Trick", "On Grind Trick");
    } else if (RailSwitch) {
        PlayAnimation(LeftSwitching ? "Grind Switch Left" : "Grind Switch Right", "On Grind Switch");
    } else {
        PlayAnimation("Grind", "On Grind");
    }
}

void PlayerBase::ReadRailInput() {
    if (GetState() != "Grinding" || PlayerPrefab == Prefab::snow_board) return;
    const GameInput& input = Controls();
    if (input.AButton.Pressed && GrindUpdateTime > JumpDelay) SetMachineState("StateJump");
    if (GrindTrick || RailSwitch) return;
    if (input.XButton.Pressed) return StartGrindTrick();

    const float sideways = GetRailInput();
    if (sideways != 0 && CanChangeRail(sideways < 0)) {
        OnChangeRail(sideways < 0);
        RailSwitch = true;
    }
}

void PlayerBase::StartGrindTrick() {
    GrindSpeed = Min(GrindSpeed + GrindAcc * TrickBoost, GrindSpeedMax);
    GrindTrick = true;
    GrindFlipTime = Now();
    PlaySound(GrindWind);
}

float PlayerBase::GetRailInput() const {
    const float stick = Controls().LeftStick.X;
    return Dot(Forward(), Camera->Forward()) > 0 ? stick : -stick;
}

bool PlayerBase::CanChangeRail(bool invert) {
    const Vector3 beside = Position() + Right() * (invert ? -SwitchReach : SwitchReach);
    for (const Ref<Collider>& volume : OverlapSphere(beside, SwitchRadius, Trigger_Mask())) {
        const auto trigger = volume->GetComponent<RailCollision>();
        if (trigger && !trigger->Unswitchable && trigger->BezierScript != RailSystem &&
            CanBeRidden(trigger->BezierScript)) {
            LeftRailSystem = trigger->BezierScript;
            return true;
        }
    }
    return false;
}

void PlayerBase::OnChangeRail(bool invert) {
    NewPos = RailData.position + Up() * StandingHeight;
    RailSystem = std::exchange(LeftRailSystem, nullptr);
    TakePlaceOnRail();
    SwitchTime = 0;
    if (PlayerPrefab != Prefab::metal_varko) PlayerVoice->PlayRandom(VoiceGroup::Jump, true, false);
    PlaySound(GrindWind);
    LeftSwitching = invert;

    // Both hops share one trigger; this tells the animator which to play.
    Animator->SetBool("Left Switching", invert);
}

} // namespace game
