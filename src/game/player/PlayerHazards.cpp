#include "game/player/PlayerBase.h"

#include "game/core/helpers/Helper.h"
#include "game/player/PlayerManager.h"
#include "game/player/effects/EffectsBase.h"

namespace game {
namespace {

constexpr float SinkSeconds = 1.5f;    ///< to full depth
constexpr float SinkJumpDelay = 0.25f; ///< seconds before the player can jump out
constexpr float LavaHitRate = 5;       ///< ten rings a second

constexpr float KeptOnSinking = 0.5f; ///< of the speed, at the first touch
constexpr float DeepestDrag = 0.1f;   ///< the share of the speed lost per step at full depth

Name NameOf(const RaycastHit& hit) { return hit ? hit.Object()->GetName() : Name(); }

} // namespace

void PlayerBase::UpdateEnvironmentalHazards() {
    ColName = NameOf(RaycastHit);
    if (CanSink && IsGrounded() && !HasInvincibility && ColName.IsAnyOf(SandName, LavaName)) {
        if (!IsSinking) StartSinking();
        Sink();
    } else {
        IsSinking = false;
        SinkPosition = 0;
    }
    if (FrontalCollision && NameOf(FrontalHit) == LavaName) OnHurtEnter(HurtKind::Object);
}

void PlayerBase::StartSinking() {
    CurSpeed *= KeptOnSinking;
    SinkStartTime = Now();
    IsSinking = true;
    CanSinkJump = false;
}

void PlayerBase::Sink() {
    if (GetState().IsAnyOf("BoundAttack", "SpinDash")) SetMachineState("StateGround");
    if (!LockSink) SinkPosition += StepLength / SinkSeconds;
    if (Since(SinkStartTime) > SinkJumpDelay) CanSinkJump = true;

    if (SinkPosition >= 1) {
        if (ColName == SandName) PlayerManager->FXBase->RemoveSinkParticles("Sand");
        SinkPosition = 1;
        if (!GetState().IsAnyOf("DrownDeath", "Death", "FallDeath")) OnDeathEnter(DeathKind::Fall);
    } else {
        RemoveShield();
        if (ColName == LavaName) OnBulletHit(Helper::InsideUnitCube(), LavaHitRate, DeathKind::Normal);
    }
    CurSpeed *= 1 - DeepestDrag * SinkPosition;
}

} // namespace game
