#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"
#include "game/characters/Character.h"
#include "game/player/cosmetics/UpgradeModels.h"

namespace game {
namespace {

constexpr float MostSway = 20;  ///< degrees
constexpr float SwayRate = 10;  ///< per second
constexpr float BlinkRate = 30; ///< cycles per second
constexpr float StandingCapsule = 1;
constexpr float CrouchedCapsule = 0.5f;

} // namespace

void Character::UpdateMesh() {
    UpdateSway();
    UpdateRenderers();
}

void Character::UpdateSway() {
    BodyDirDot = Lerp(BodyDirDot, UseCharacterSway ? SwayAngle() : 0, StepLength * SwayRate);
    BodyTransform->SetLocalRotation(Euler(EulerAngles(BodyTransform->LocalRotation()).WithZ(BodyDirDot)));
}

bool Character::CanSway() const { return PlayerState == "Ground" || Traits.Swaying.Contains(PlayerState); }

float Character::SwayAngle() const {
    const bool isRunning = CanSway() && !LockControls && CurSpeed > 0 && !WalkSwitch;
    return isRunning || PlayerState == "Balancer" ? LeanToward(TargetDirection, MostSway) : 0;
}

float Character::LeanToward(Vector3 direction, float degrees) const {
    return -Dot(Normalized(direction), Right()) * Lerp(0, degrees, CurSpeed / WalkSpeed);
}

void Character::UpdateRenderers() {
    if (IsImmune()) {
        BlinkTimer += BlinkRate * StepLength;
        if (BlinkTimer >= 1) BlinkTimer = 0;
    }
    const bool shows = (!IsImmune() || BlinkTimer <= 0.5f) && !IsBodyHidden();
    for (int index = 0; index < PlayerRenderers.Count(); ++index) {
        PlayerRenderers[index]->SetEnabled(shows && IsRendererDue(index));
    }
    for (const Ref<Renderer>& upgrade : UpgradeModels::Worn(Upgrades)) upgrade->SetEnabled(shows);
}

void Character::UpdateCollider() {
    if (Traits.Crouched.empty()) return;
    const float height = IsCrouched() ? CrouchedCapsule : StandingCapsule;
    if (CapsuleCollider->Height() == height) return;
    CapsuleCollider->SetHeight(height);
    CapsuleCollider->SetCenter(Vector3::Up * (height / 2 - StandingHeight));
}

} // namespace game
