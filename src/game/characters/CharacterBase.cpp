/*
 * Gives every controller its link between state names, the state machine and the label in
 * PlayerState. StartPlayer puts a fresh character into its first state through BeginIn, while
 * later changes go through Enter. Outside code can change the label alone with SetState, or the
 * running state with SetMachineState. The rest are small helpers for voice, sound and movement
 * that the states call.
 */
#include "game/characters/CharacterBase.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "game/core/audio/Sounds.h"
#include "game/core/helpers/Helper.h"
#include "game/core/stage/StageManager.h"
#include "game/player/cosmetics/UpgradeModels.h"
#include "game/player/effects/PlayerVoice.h"

namespace game {
namespace {

// HasState accepts these labels for every controller, and subclasses widen the set by overriding
// it.
const List<Name> UniversalStates{"Ground",       "Jump", "Hurt", "Death",  "FallDeath", "DrownDeath", "SnowBallDeath",
                                 "TornadoDeath", "Talk", "Path", "Result", "Cutscene",  "DashPanel"};

constexpr float RammingBonus = 10;   ///< units per second
constexpr float FlightSoundRate = 8; ///< per second

} // namespace

ENGINE_REGISTER(CharacterBase);

void CharacterBase::Register(ClassTable<CharacterBase>& table) {
    table.Base<PlayerBase>();
    table.Field("PlayerRenderers", &CharacterBase::PlayerRenderers);
    table.Field("Upgrades", &CharacterBase::Upgrades);
    table.Field("BodyTransform", &CharacterBase::BodyTransform);
    table.Field("JumpSound", &CharacterBase::JumpSound);
    table.Field("BoundStart", &CharacterBase::BoundStart);
    table.ReadOnly("PlayerState", &CharacterBase::PlayerState);
    table.ReadOnly("AirMotionVelocity", &CharacterBase::AirMotionVelocity);
    table.ReadOnly("ReleasedKey", &CharacterBase::ReleasedKey);
    table.ReadOnly("BodyDirDot", &CharacterBase::BodyDirDot);
    table.ReadOnly("BlinkTimer", &CharacterBase::BlinkTimer);
    // The enum is shown as a number: 0 while diving, 1 while bouncing.
    table.ReadOnly("BoundState", [](const CharacterBase& self) { return static_cast<int>(self.BoundState); });
    table.ReadOnly("BoundHeight", &CharacterBase::BoundHeight);
    table.Method("StateGroundStart", &CharacterBase::StateGroundStart);
    table.Method("StateHurtStart", &CharacterBase::StateHurtStart);
    table.Method("StateJumpEnd", &CharacterBase::StateJumpEnd);
}

void CharacterBase::StartPlayer(bool talkStart) {
    if (talkStart) BeginIn(STATE(*this, StateTalk));
    else StartMoving();
}

// A character that begins above the ground starts by falling, in whatever state its class names
// for that.
void CharacterBase::StartMoving() { BeginIn(IsGrounded() ? STATE(*this, StateGround) : AirState()); }

void CharacterBase::BeginIn(StateStep state) {
    // The start method is found by name, so StateGround needs a registered StateGroundStart. It
    // runs before the machine takes up the state.
    Object().Send(state.MethodName + "Start");
    StateMachine->Initialize(state);
}

bool CharacterBase::HasState(Name stateName) const { return UniversalStates.Contains(stateName); }

void CharacterBase::SetState(Name stateName) {
    // Only the label changes here; the state machine keeps running its present step, which may
    // write its own label over this one. Unknown names are ignored.
    if (HasState(stateName)) PlayerState = stateName;
}

void CharacterBase::SetMachineState(Name stateName) {
    if (stateName == "StateGround") {
        // The body is put on the ground point first, so that the ground state does not begin above
        // it.
        PositionToPoint();
        Enter(STATE(*this, StateGround));
    } else if (stateName == "StateAir") {
        Enter(AirState());
    } else if (stateName == "StateHurt") {
        Enter(STATE(*this, StateHurt));
    }
}

bool CharacterBase::AcceptsInput() const {
    // The results screen blocks input on top of the shared conditions.
    return AcceptsSharedInput() && StageManager->StageState != StageManager::State::Result;
}

void CharacterBase::Shout(int voiceGroup) const { PlayerVoice->PlayRandom(voiceGroup, true, false); }

void CharacterBase::CryOut() const { PlayerVoice->PlayRandom(VoiceGroup::Hurt, false, false); }

void CharacterBase::UpdateFlightLoop(AudioSource& loop) const {
    // This only sets the volume to aim for, so it has to be called regularly for the fade to
    // proceed.
    FadeVolume(loop, IsFlightLoopAudible() ? 1 : 0, FlightSoundRate);
}

bool CharacterBase::IsFlightLoopAudible() const {
    // The label stays "ChainJump" while the character waits at a point, so the animation tells the
    // flight from the wait.
    return PlayerState == "ChainJump" &&
           !Animator->CurrentState().IsAnyOf("Chain Jump Wait", "Chain Jump Wall Wait", "Chain Jump Wall Wait Loop");
}

// A body moving at 20 pushes with 30 in the same direction.
Vector3 CharacterBase::RammingForce() const { return Normalized(Velocity()) * RammingBonus + Velocity(); }

bool CharacterBase::Face(Vector3 direction) {
    const Vector3 heading = Helper::MakePlanar(direction);
    // A direction straight up or down has no horizontal part to look along, so the rotation stays
    // as it was and the caller is told.
    if (heading == Vector3::Zero) return false;
    SetRotation(LookRotation(heading));
    return true;
}

void CharacterBase::MoveAlongGround(Vector3 heading) {
    // The heading is laid onto the surface of the last ground hit, so RaycastHit must be current.
    // The whole velocity is replaced, its vertical part included.
    SetVelocity(ProjectOnPlane(heading, RaycastHit.Normal) * CurSpeed);
}

} // namespace game
