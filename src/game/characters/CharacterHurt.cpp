/*
 * Applies a character's trait sets to attacks, hits and deaths, and runs the hurt state. That
 * state goes by the time since HurtTime: a short knock-back, then standing still, then getting up.
 */
#include "game/characters/Character.h"

namespace game {
namespace {

constexpr float KnockBackSpeed = 8;     ///< units per second
constexpr float KnockBackTime = 0.325f; ///< seconds
constexpr float HurtLength = 1.2f;      ///< seconds

} // namespace

int Character::AttackLevel() const {
    // Looked up first, so a state in both sets counts as strong. A state in neither gives -1.
    if (Traits.StrongAttacks.Contains(PlayerState)) return 1;
    return Traits.WeakAttacks.Contains(PlayerState) ? 0 : -1;
}

bool Character::IsInvulnerable(int hurtType) const {
    return Traits.Invulnerable.Contains(PlayerState) || CharacterBase::IsInvulnerable(hurtType);
}

void Character::OnDeathEnter(int deathType) {
    if (!Traits.Deathless.Contains(PlayerState)) CharacterBase::OnDeathEnter(deathType);
}

void Character::StateHurtStart() {
    PlayerState = "Hurt";
    HurtTime = Now();
    if (Traits.HasHurtVoice) CryOut();
}

void Character::StateHurt() {
    PlayerState = "Hurt";
    LockControls = true;
    PoseMesh();
    AlignToGround();

    const float elapsed = Since(HurtTime);
    // With the default c_damage_speed of -1 this is -8 units per second for 0.325 s, about 2.6
    // units backward.
    CurSpeed = elapsed < KnockBackTime ? Tuning.c_damage_speed * KnockBackSpeed : 0;
    MoveAlongGround();
    if (elapsed > Tuning.c_damage_time) PlayAnimation("Hurt Get Up", "On Hurt Get Up");
    else PlayAnimation("Hurt", "On Hurt");

    if (elapsed > HurtLength) Land();
    else if (!IsGrounded()) Enter(STATE(*this, StateAir));
}

} // namespace game
