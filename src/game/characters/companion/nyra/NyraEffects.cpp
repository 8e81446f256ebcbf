/*
 * Spawns the effects of her hammer, her double jump and her spell when asked, and drives the ball
 * effect once a frame. The hammer's trails are parented to HammerPeak and follow the swing, while
 * the other spawned effects stay in the world where she was at that moment.
 */
#include "game/characters/companion/nyra/NyraEffects.h"

#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"

namespace game {
namespace {

// Units from the body.
constexpr float SmashReach = 0.9f, SmashDepth = 0.25f; ///< where the smash's sphere lies
constexpr float SpellDrop = 0.25f;

} // namespace

ENGINE_REGISTER(NyraEffects);

void NyraEffects::Register(ClassTable<NyraEffects>& table) {
    table.Base<EffectsBase>();
    table.Field("HammerPeak", &NyraEffects::HammerPeak);
    table.Field("HammerInvokeFX", &NyraEffects::HammerInvokeFX);
    table.Field("DoubleJumpFX", &NyraEffects::DoubleJumpFX);
    table.Field("HammerTrailFX", &NyraEffects::HammerTrailFX);
    table.Field("HammerJumpTrailFX", &NyraEffects::HammerJumpTrailFX);
    table.Field("HammerAttackFX", &NyraEffects::HammerAttackFX);
    table.Field("InvicibilityOnFX", &NyraEffects::InvicibilityOnFX);
    table.Field("InvicibilityOffFX", &NyraEffects::InvicibilityOffFX);
}

void NyraEffects::OnHammer(const Asset<Template>& effect) const {
    // Without HammerPeak there is nothing to follow, so no trail is made.
    if (effect && HammerPeak) Instantiate(effect, HammerPeak->Position(), HammerPeak->Rotation(), HammerPeak);
}

void NyraEffects::CreateHammerTrailFX() const { OnHammer(HammerTrailFX); }
void NyraEffects::CreateHammerJumpTrailFX() const { OnHammer(HammerJumpTrailFX); }
void NyraEffects::PlayHammerInvokeFX() const { HammerInvokeFX.Restart(); }

void NyraEffects::CreateHammerAttackFX() const {
    const PlayerBase& player = *PM->Base;
    if (HammerAttackFX) {
        // Uses the same offsets as the smash's sphere in Nyra.cpp; change both together, or the
        // effect will show away from where the blow hits.
        Instantiate(HammerAttackFX, player.Position() - player.Up() * SmashDepth + player.Forward() * SmashReach,
                    player.Rotation());
    }
}

void NyraEffects::CreateDoubleJumpFX() const {
    // The identity rotation keeps the puff level with the world, however her body is turned.
    if (DoubleJumpFX) Instantiate(DoubleJumpFX, PM->Base->Position(), Quaternion{});
}

void NyraEffects::CreateStealthOnFX() const {
    const PlayerBase& player = *PM->Base;
    if (InvicibilityOnFX) Instantiate(InvicibilityOnFX, player.Position() - player.Up() * SpellDrop, player.Rotation());
}

void NyraEffects::CreateStealthOffFX() const {
    const PlayerBase& player = *PM->Base;
    if (InvicibilityOffFX) Instantiate(InvicibilityOffFX, player.Position() + player.Up() * SpellDrop, player.Rotation());
}

void NyraEffects::FrameTick() {
    EffectsBase::FrameTick();
    const PlayerBase& player = *PM->Base;
    // A jump with another animation shows no ball, so both conditions are needed.
    UpdateJumpBallFX(player.GetState() == "Jump" && player.JumpAnimation == PlayerBase::Spinning);
}

} // namespace game
