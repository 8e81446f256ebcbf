#include "game/characters/Character.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"
#include "game/core/input/GameInput.h"
#include "game/core/stage/StageManager.h"
#include "game/player/PlayerVoice.h"
#include "game/player/cosmetics/UpgradeModels.h"

namespace game {
namespace {

const StateSet CommonStates{"Ground",     "Brake",         "Jump",         "Air",      "SlowFall",  "Hurt",
                            "Grinding",   "Death",         "FallDeath",    "Talk",     "Path",      "Result",
                            "DrownDeath", "SnowBallDeath", "TornadoDeath", "Cutscene", "DashPanel", "Spring",
                            "WideSpring", "JumpPanel",     "DashRing",     "Balancer"};
const StateSet CommonSnapped{"Ground", "Brake", "Death", "FallDeath", "DrownDeath", "Talk"};

constexpr float RammingBonus = 10; ///< units per second

} // namespace

ENGINE_REGISTER(Character);

void Character::Register(ClassTable<Character>& table) {
    table.Base<PlayerBase>();
    table.Field("PlayerRenderers", &Character::PlayerRenderers);
    table.Field("Upgrades", &Character::Upgrades);
    table.Field("BodyTransform", &Character::BodyTransform);
    table.Field("JumpSound", &Character::JumpSound);
    table.Field("BrakeSound", &Character::BrakeSound);
    table.ReadOnly("PlayerState", &Character::PlayerState);
    table.ReadOnly("AirMotionVelocity", &Character::AirMotionVelocity);
    table.Method("StateGroundStart", &Character::StateGroundStart);
    table.Method("StateGroundEnd", &Character::StateGroundEnd);
    table.Method("StateBrakeStart", &Character::StateBrakeStart);
    table.Method("StateEdgeDangerStart", &Character::StateEdgeDangerStart);
    table.Method("StateJumpStart", &Character::StateJumpStart);
    table.Method("StateJumpEnd", &Character::StateJumpEnd);
    table.Method("StateAirStart", &Character::StateAirStart);
    table.Method("StateHurtStart", &Character::StateHurtStart);
}

void Character::OnCreated() {
    PlayerBase::OnCreated();
    MaxRayLenght = NormalRayLength;
    PlayerName = Traits.c_player_name;
    PlayerNameShort = Traits.c_player_name_short;
    WalkSpeed = Tuning.c_walk_speed_max;
    TopSpeed = Tuning.c_run_speed_max;
    GrindSpeedOrg = Tuning.c_grind_speed_org;
    GrindAcc = Tuning.c_grind_acc;
    GrindSpeedMax = Tuning.c_grind_speed_max;
}

void Character::StartPlayer(bool talkStart) {
    if (talkStart) {
        StateTalkStart();
        StateMachine->Initialize(STATE(*this, StateTalk));
    } else if (IsGrounded()) {
        StateGroundStart();
        StateMachine->Initialize(STATE(*this, StateGround));
    } else {
        StateAirStart();
        StateMachine->Initialize(STATE(*this, StateAir));
    }
}

void Character::PhysicsTick() {
    PlayerBase::PhysicsTick();
    UpdateMesh();
    UpdateTarget();
    SnapToGround();
    StepPowers();
    if (IsStageRunning()) ApplyControls();
    StateMachine->UpdateStateMachine();
}

void Character::FrameTick() {
    PlayerBase::FrameTick();
    UpdateCollider();
    SnapToGround();
    UpdatePowers();
    if (AcceptsInput()) ReadInput(Controls());
    else OnInputBlocked();
}

bool Character::IsStageRunning() const {
    return !GameManager::IsPaused() && StageManager->StageState != StageManager::State::Event;
}

bool Character::AcceptsInput() const {
    return IsStageRunning() && StageManager->StageState != StageManager::State::Result && !IsDead &&
           PlayerState != "Talk";
}

void Character::ApplyControls() {
    if (std::exchange(LockControls, false)) return;
    Steer();
    if (!Traits.OwnSpeed.Contains(PlayerState)) {
        AccelerationSystem(HasSpeedUp ? Tuning.c_speedup_acc : Tuning.c_run_acc, Tuning.c_brake_acc);
    }
    UpdateSpeedLimit();
}

void Character::UpdateSpeedLimit() {
    if (WalkSwitch) MaximumSpeed = IsGrounded() ? Tuning.c_walk_speed_max : Tuning.c_jump_walk;
    else if (HasSpeedUp) MaximumSpeed = Tuning.c_speedup_speed_max;
    else MaximumSpeed = IsGrounded() ? Tuning.c_run_speed_max : Tuning.c_jump_run;
}

bool Character::IsSnappedToGround() const {
    return CommonSnapped.Contains(PlayerState) || Traits.Snapped.Contains(PlayerState);
}

void Character::SnapToGround() {
    if (IsSnappedToGround()) PositionToPoint();
}

bool Character::HasState(Name stateName) const {
    return CommonStates.Contains(stateName) || Traits.States.Contains(stateName);
}

void Character::SetState(Name stateName) {
    if (HasState(stateName)) PlayerState = stateName;
}

void Character::SetMachineState(Name stateName) {
    if (stateName == "StateGround") {
        PositionToPoint();
        Enter(STATE(*this, StateGround));
    } else if (stateName == "StateJump") {
        Enter(STATE(*this, StateJump));
    } else if (stateName == "StateAir") {
        Enter(STATE(*this, StateAir));
    } else if (stateName == "StateHurt") {
        Enter(STATE(*this, StateHurt));
    }
}

const GameInput& Character::Controls() { return *GameInput::Instance(); }

void Character::Shout(int voiceGroup) const { PlayerVoice->PlayRandom(voiceGroup, true, false); }

Vector3 Character::Velocity() const { return _Rigidbody->Velocity(); }

void Character::SetVelocity(Vector3 velocity) { _Rigidbody->SetVelocity(velocity); }

Vector3 Character::RammingForce() const { return Normalized(Velocity()) * RammingBonus + Velocity(); }

bool Character::Face(Vector3 direction) {
    const Vector3 heading = Helper::MakePlanar(direction);
    if (heading == Vector3::Zero) return false;
    SetRotation(LookRotation(heading));
    return true;
}

} // namespace game
