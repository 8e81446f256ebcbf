/*
 * Eases the body's lean toward the sway angle, shows or hides the renderers and fits the capsule
 * to the stance. UpdateMesh ends by calling UpdateRenderers, so a character that updates its mesh
 * each step also keeps its immunity blink running. The blink lives in BlinkFrame and BlinkTimer,
 * which move only while the character is immune.
 */
#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterBase.h"
#include "game/player/cosmetics/UpgradeModels.h"

namespace game {
namespace {

constexpr float BlinkRate = 30; ///< cycles per second
constexpr float StandingCapsule = 1;
constexpr float CrouchedCapsule = 0.5f;

} // namespace

void CharacterBase::UpdateMesh(float swayRate) {
    BodyDirDot = Lerp(BodyDirDot, UseCharacterSway ? SwayAngle() : 0, StepLength * swayRate);
    BodyTransform->SetLocalRotation(Euler(EulerAngles(BodyTransform->LocalRotation()).WithZ(BodyDirDot)));
    UpdateRenderers();
}

float CharacterBase::LeanToward(Vector3 direction, float degrees) const {
    return -Dot(Normalized(direction), Right()) * Lerp(0, degrees, CurSpeed / WalkSpeed);
}

void CharacterBase::UpdateRenderers() {
    // A cycle takes two steps. Were both to fall into one frame, every picture would show the same half of it.
    const int frame = World::Current().Time.Frame();
    if (IsImmune() && std::exchange(BlinkFrame, frame) != frame) {
        // With a step of 0.02 s this adds 0.6: the timer reads 0.6, which hides the body, then
        // 1.2, which wraps to 0 and shows it.
        BlinkTimer += BlinkRate * StepLength;
        if (BlinkTimer >= 1) BlinkTimer = 0;
    }
    const bool shows = (!IsImmune() || BlinkTimer <= 0.5f || !CanBlink()) && !IsBodyHidden();
    for (int index = 0; index < PlayerRenderers.Count(); ++index) {
        PlayerRenderers[index]->SetEnabled(shows && IsRendererDue(index));
    }
    for (const Ref<Renderer>& upgrade : UpgradeModels::Worn(Upgrades)) upgrade->SetEnabled(shows);
}

void CharacterBase::UpdateCollider(bool isCrouched) {
    const float height = isCrouched ? CrouchedCapsule : StandingCapsule;
    if (CapsuleCollider->Height() == height) return;
    CapsuleCollider->SetHeight(height);
    // The centre drops with the height, so the capsule's bottom stays StandingHeight below the
    // origin: 0.5 - StandingHeight when standing, 0.25 - StandingHeight when crouched.
    CapsuleCollider->SetCenter(Vector3::Up * (height / 2 - StandingHeight));
}

} // namespace game
