#include "game/characters/Character.h"
#include "game/core/flow/GameManager.h"
#include "game/player/CommonTuning.h"
#include "game/player/PlayerVoice.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {
namespace {

constexpr float KnockBackSpeed = 8;     ///< units per second
constexpr float KnockBackTime = 0.325f; ///< seconds
constexpr float HurtLength = 1.2f;      ///< seconds
constexpr int MostScatteredRings = 20;

} // namespace

int Character::AttackLevel() const {
    if (Traits.StrongAttacks.Contains(PlayerState)) return 1;
    return Traits.WeakAttacks.Contains(PlayerState) ? 0 : -1;
}

bool Character::IsInvulnerable(int hurtType) const {
    return PlayerState.IsAnyOf("Hurt", "Result") || Traits.Invulnerable.Contains(PlayerState) || HasInvincibility ||
           IsDead || PlayerBase::IsInvulnerable(hurtType);
}

void Character::OnHurtEnter(int hurtType) {
    PlayerBase::OnHurtEnter(hurtType);
    if (IsImmune() || IsInvulnerable(hurtType) || AbsorbHit()) return;

    const int rings = GameManager::Instance()->_PlayerData.rings;
    if (rings <= 0 && !HasShield) {
        OnDeathEnter(DeathKind::Normal);
        return;
    }
    ImmunityTime = Now() + XJVLua::Common::c_invincible_time;
    if (!PlayerState.IsAnyOf("Grinding", "Balancer")) Flinch();
    if (HasShield) RemoveShield();
    else DropRings(rings);
}

void Character::Flinch() {
    if (IsOnWalkableGround()) {
        Enter(STATE(*this, StateHurt));
    } else {
        SetVelocity(Velocity().WithY(0));
        Enter(STATE(*this, StateAir));
    }
}

void Character::DropRings(int rings) {
    CreateRings(Min(rings, MostScatteredRings), false);
    GameManager::Instance()->_PlayerData.rings = 0;
}

void Character::OnDeathEnter(int deathType) {
    if (IsDead || Traits.Deathless.Contains(PlayerState)) return;
    if (PlayerState.IsAnyOf("Death", "FallDeath", "DrownDeath", "SnowBallDeath", "TornadoDeath", "Path")) return;
    IsDead = true;
    Camera->OnPlayerDeath();
    OnDying();
    DoDeath(deathType);
}

void Character::StateHurtStart() {
    PlayerState = "Hurt";
    HurtTime = Now();
    if (Traits.HasHurtVoice) PlayerVoice->PlayRandom(VoiceGroup::Hurt, false, false);
}

void Character::StateHurt() {
    PlayerState = "Hurt";
    LockControls = true;
    PoseMesh();
    AlignToGround();

    const float elapsed = Since(HurtTime);
    CurSpeed = elapsed < KnockBackTime ? Tuning.c_damage_speed * KnockBackSpeed : 0;
    MoveAlongGround();
    if (elapsed > Tuning.c_damage_time) PlayAnimation("Hurt Get Up", "On Hurt Get Up");
    else PlayAnimation("Hurt", "On Hurt");

    if (elapsed > HurtLength) Land();
    else if (!IsGrounded()) Enter(STATE(*this, StateAir));
}

} // namespace game
