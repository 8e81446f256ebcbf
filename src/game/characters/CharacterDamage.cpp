/*
 * Decides what a hit costs. OnHurtEnter drops hits that cannot count, kills a character with
 * neither rings nor shield, and otherwise grants immunity and takes the shield or, without one,
 * the rings. OnDeathEnter lets only the first death through, by way of IsDead.
 */
#include "game/characters/CharacterBase.h"
#include "game/core/flow/GameManager.h"
#include "game/player/CommonTuning.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

constexpr int MostScatteredRings = 20;

} // namespace

bool CharacterBase::IsInvulnerable(int hurtType) const {
    return PlayerState.IsAnyOf("Hurt", "Result") || HasInvincibility || IsDead || IsInSuperForm() ||
           PlayerBase::IsInvulnerable(hurtType);
}

void CharacterBase::OnHurtEnter(int hurtType) {
    PlayerBase::OnHurtEnter(hurtType);
    // AbsorbHit comes last, so it is asked only about hits that would otherwise count.
    if (IsImmune() || IsInvulnerable(hurtType) || AbsorbHit()) return;
    if (Attempt().rings <= 0 && !HasShield) return OnDeathEnter(DeathKind::Normal);

    StartImmunity();
    if (!PlayerState.IsAnyOf("Grinding", "Balancer")) Flinch();
    if (HasShield) RemoveShield();
    else DropRings(false);
}

void CharacterBase::StartImmunity() { ImmunityTime = Now() + XJVLua::Common::c_invincible_time; }

void CharacterBase::Flinch() {
    if (IsOnWalkableGround()) {
        Enter(FlinchState());
    } else {
        SetVelocity(Velocity().WithY(0));
        Enter(AirState());
    }
}

void CharacterBase::DropRings(bool isSuperSpeed) {
    // Must precede the reset, which wipes the count it reads. With 50 rings, 20 scatter and all 50
    // are lost.
    CreateRings(Min(Attempt().rings, MostScatteredRings), isSuperSpeed);
    Attempt().rings = 0;
}

void CharacterBase::OnDeathEnter(int deathType) {
    if (IsDead) return;
    if (PlayerState.IsAnyOf("Death", "FallDeath", "DrownDeath", "SnowBallDeath", "TornadoDeath", "Path")) return;
    IsDead = true;
    Camera->OnPlayerDeath();
    OnDying();
    DoDeath(deathType);
}

} // namespace game
