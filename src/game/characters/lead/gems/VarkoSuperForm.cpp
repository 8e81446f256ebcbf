/*
 * Turns the character into his super form, charges for its upkeep and runs the attack that it
 * unlocks. A trigger press with enough rings enters StateTransform, and BecomeSuper sets IsSuper
 * partway through. From then on ReadRainbowGem takes the other branch: it charges the upkeep,
 * starts StateLightAttack on a press with a full gauge, and calls Detransform when the rings are
 * gone or another gem is active.
 */
#include "engine/physics/Queries.h"
#include "game/characters/lead/VarkoNew.h"
#include "game/characters/lead/effects/VarkoEffects.h"
#include "game/core/input/GameInput.h"
#include "game/core/stage/StageManager.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/ui/UI.h"

namespace game {

using namespace XJVLua::Varko_New_Lua;

namespace {

constexpr int RingsToTransform = 50;

constexpr float TransformMoment = 1.5f; ///< seconds
constexpr float TransformLength = 2.5f; ///< seconds
constexpr float CinematicRoom = 2.5f;   ///< units that the camera needs in front of the character
constexpr float BlastRadius = 5;
constexpr float BlastForce = 10;
constexpr int BlastDamage = 2;

constexpr float BackStepTime = 0.4f; ///< seconds
constexpr float BackStepSpeed = -4;
constexpr float LightAttackLength = 1; ///< seconds
constexpr float LightAttackSpeed = 46;
constexpr float LightAttackRadius = 3;
constexpr int LightAttackDamage = 5;

} // namespace

void VarkoNew::ReadRainbowGem(const GameInput& input) {
    const bool isArmed = ActiveGem == Gem::Rainbow;
    const bool isPressed = input.RightTrigger.Pressed;
    if (!IsSuper) {
        if (isArmed && isPressed && HUD->Rings >= RingsToTransform && PlayerState.IsAnyOf("Ground", "Jump", "Air")) {
            Enter(STATE(*this, StateTransform));
        }
        return;
    }
    if (StageManager->Player == StageManager::PlayerName::Varko_New && HUD->Rings > 0 && PlayerState != "Result") {
        Upkeep.Charge();
        // The gauge must be full and the gem at its top level; StateLightAttackStart then drains
        // c_super from it.
        if (isPressed && !LockControls && !FrontalCollision && Gauge() >= c_gauge_max && GemLevel() == TopGemLevel) {
            Enter(STATE(*this, StateLightAttack));
        }
    }
    // Tested after the upkeep, so a charge that takes the last ring ends the form in the same
    // call.
    if (!isArmed || HUD->Rings <= 0) Detransform();
}

void VarkoNew::Detransform() {
    // The exchange limits the effect to a real change, so callers such as OnDying need not check
    // the form first.
    if (std::exchange(IsSuper, false)) VarkoEffects->CreateTransformFX(false);
}

void VarkoNew::StateTransformStart() {
    PlayerState = "Transform";
    HasTransformed = false;
    UsingRainbowGem = true;
    MaxRayLenght = NormalRayLength;
    TransformTimer = Now();
    PlaySound(SuperSound);
    // The cinematic plays only if nothing blocks the 2.5 units in front of him. The transformation
    // goes ahead either way.
    if (!Raycast(BodyCentre(), Forward(), FrontalHit, CinematicRoom, FrontalCol_Mask(), TriggerQuery::Ignore)) {
        Camera->PlayCinematic(TransformLength, "Varko Transform");
    }
}

void VarkoNew::StateTransform() {
    PlayerState = "Transform";
    PlayAnimation(IsGrounded() ? "Transform" : "Air Transform", "On Transform");
    LockControls = true;
    CurSpeed = 0;
    SetVelocity(Vector3::Zero);
    // HasTransformed makes this happen once, 1.5 seconds into the 2.5 of the state. If the state
    // is left earlier, he does not become super.
    if (!HasTransformed && Since(TransformTimer) > TransformMoment) BecomeSuper();
    PoseMesh();
    TurnUpright();
    if (Since(TransformTimer) > TransformLength) ReturnToGroundOrAir();
}

void VarkoNew::BecomeSuper() {
    HasTransformed = true;
    IsSuper = true;
    RemoveShield();
    VarkoEffects->CreateTransformFX(true);
    AttackSphere_Dir(BodyCentre(), BlastRadius, BlastForce, BlastDamage);
    Shout(DashVoice);
}

void VarkoNew::StateLightAttackStart() {
    PlayerState = "LightAttack";
    PlayAnimation("Light Attack", "On Light Attack");
    HasDashed = false;
    UsingRainbowGem = true;
    HUD->DrainActionGauge(c_super);
    MaxRayLenght = NormalRayLength;
    LATimer = Now();
    Shout(DashVoice);
}

void VarkoNew::StateLightAttack() {
    PlayerState = "LightAttack";
    const bool isDashing = Since(LATimer) >= BackStepTime;
    // He first slips back about 0.4 * 4 = 1.6 units, then dashes for the remaining 0.6 seconds, up
    // to about 0.6 * 46 = 27.6 units.
    CurSpeed = isDashing ? LightAttackSpeed : BackStepSpeed;
    if (isDashing) {
        if (!std::exchange(HasDashed, true)) VarkoEffects->CreateLightAttackFX();
        AttackSphere(BodyCentre(), LightAttackRadius, RammingForce(), LightAttackDamage);
    }
    if (IsGrounded()) {
        MoveAlongGround();
        AlignToGround();
    } else {
        // Dropping the vertical part keeps him at the same height when the attack runs in the air.
        SetVelocity((Forward() * CurSpeed).WithY(0));
        TurnUpright();
    }
    PoseMesh();
    if (Since(LATimer) > LightAttackLength || FrontalCollision) ReturnToGroundOrAir();
}

} // namespace game
