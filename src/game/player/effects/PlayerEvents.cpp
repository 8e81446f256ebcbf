/*
 * Picks the effect for a step or landing by parsing the ground tag into a surface, whose number is
 * the index into the effect tables. The spawned effect is then handed to the player, except on
 * water. A tag that names no surface produces nothing. The sounds go through the player as well,
 * which is reached through PM.
 */
#include "game/player/effects/PlayerEvents.h"

#include "engine/audio/AudioClip.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/player/SharedResources.h"

namespace game {
namespace {

/// The ground tags, in the order of the effect tables.
ENGINE_ENUM(Surface, Normal, Dirt, Sand, Metal, Grass, Wood, Snow, Water)

constexpr int FastWaterStep = 8;

// Keeps one entry per surface in enum order, because callers index the list with the enum's value.
List<Asset<Template>> LoadBySurface(std::string_view prefix) {
    List<Asset<Template>> effects;
    for (const std::string_view name : EnumNames<Surface>)
        effects.push_back(Load<Template>(Format("{}{}", prefix, name)));
    return effects;
}

} // namespace

ENGINE_REGISTER(PlayerEvents);

void PlayerEvents::Register(ClassTable<PlayerEvents>& table) {
    table.Field("PM", &PlayerEvents::PM);
    table.Field("FootstepFX", &PlayerEvents::FootstepFX);
    table.Field("LandFX", &PlayerEvents::LandFX);
    table.Field("GrindTrickSounds", &PlayerEvents::GrindTrickSounds);
    table.ReadOnly("GroundTag", &PlayerEvents::GroundTag);
    table.Method("PlayFootsteps", &PlayerEvents::PlayFootsteps);
    table.Method("PlayMiscSound", &PlayerEvents::PlayMiscSound);
    table.Method("PlayGrindTrickSounds", &PlayerEvents::PlayGrindTrickSounds);
}

PlayerEvents::PlayerEvents()
    : FootstepFX(LoadBySurface("Effects/Ground/Step")), LandFX(LoadBySurface("Effects/Ground/Land")),
      GrindTrickSounds(LoadByRailType<AudioClip>("Sounds/Rails/Trick")) {
    // The surfaces fill indices 0 to 7, so this lands on 8, which is FastWaterStep. It has to be
    // appended after them.
    FootstepFX.push_back(Load<Template>("Effects/Ground/StepWaterFast"));
}

void PlayerEvents::OnLoaded() {
    if (!PM) PM = Object().GetComponentInParent<PlayerManager>();
}

void PlayerEvents::PlayFootsteps() {
    PlayerBase& player = *PM->Base;
    // A clip can reach its footfall while the character is in the air.
    if (!player.IsGrounded()) return;
    const auto surface = ParseEnum<Surface>(GroundTag.Text());
    if (!surface) return;

    const bool isWet = surface == Surface::Water;
    // On water, index 7 becomes 8 for varko_fast; on other ground that character shares the common
    // steps.
    const int index = isWet && player.Is(PlayerBase::Prefab::varko_fast) ? FastWaterStep : static_cast<int>(*surface);
    const auto effect = SpawnEffect(FootstepFX.OrNone(index), Position(), PM->Rotation());
    if (effect && !isWet) player.OnSurfaceEffect(*effect, false);
}

void PlayerEvents::CreateLandFXAndSound() {
    CreateLandFXAndSoundCustomRot(PM->Base->RaycastHit.Point, PM->Rotation(), GroundTag);
}

// Takes the tag as an argument, so a caller can land on a surface other than the one in GroundTag.
// Unlike footsteps, it does not check that the player is grounded.
void PlayerEvents::CreateLandFXAndSoundCustomRot(Vector3 position, Quaternion rotation, Name tag) {
    const auto surface = ParseEnum<Surface>(tag.Text());
    if (!surface) return;
    const auto effect = SpawnEffect(LandFX.OrNone(static_cast<int>(*surface)), position, rotation);
    if (effect && surface != Surface::Water) PM->Base->OnSurfaceEffect(*effect, true);
}

void PlayerEvents::PlayMiscSound(Name soundPath) { PM->Base->PlaySound(Load<AudioClip>(soundPath.Text())); }

void PlayerEvents::PlayGrindTrickSounds() { PM->Base->PlaySound(GrindTrickSounds.OrNone(PM->Base->RailType)); }

} // namespace game
