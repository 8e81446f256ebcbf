/*
 * Gives a clip's events methods for sounds, spawning, removal and scene changes. The enable and
 * disable events only flip `Enabled`; the frame tick carries that over to the emitters and
 * sources, so it takes effect at the next tick.
 */
#include "game/core/components/AnimationEvents.h"

#include "game/core/audio/Sounds.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/Helper.h"

namespace game {

ENGINE_REGISTER(AnimationEvents);

void AnimationEvents::Register(ClassTable<AnimationEvents>& table) {
    table.Field("Enabled", &AnimationEvents::Enabled);
    table.Field("Particles", &AnimationEvents::Particles);
    table.Field("AudioSources", &AnimationEvents::AudioSources);
    table.Field("Volume", &AnimationEvents::Volume);
    table.Field("Audio", &AnimationEvents::Audio);
    table.Field("ClipPool", &AnimationEvents::ClipPool);
    table.Field("ClipVolume", &AnimationEvents::ClipVolume);
    table.Field("Prefab", &AnimationEvents::Prefab);
    table.Field("Position", &AnimationEvents::Position);
    table.Method("EnableComponents", &AnimationEvents::EnableComponents);
    table.Method("DisableComponents", &AnimationEvents::DisableComponents);
    table.Method("PlayAudioClip", &AnimationEvents::PlayAudioClip);
    table.Method("PlayRandomAudioClip", &AnimationEvents::PlayRandomAudioClip);
    table.Method("InstantiateObject", &AnimationEvents::InstantiateObject);
    table.Method("DestroyThis", &AnimationEvents::DestroyThis);
    table.Method("ChangeScene", &AnimationEvents::ChangeScene);
    table.Method("ChangeSceneNoLoading", &AnimationEvents::ChangeSceneNoLoading);
}

void AnimationEvents::FrameTick() {
    constexpr float FadeRate = 5;
    // Written each frame, so a value that other code gives `Emitting` does not last.
    for (const auto emitter : Particles) emitter->Emitting = Enabled;
    // Only volumes change here: a source must already be playing to be heard as it fades in. At 60
    // frames per second each frame closes 5/60, a twelfth, of the remaining gap.
    for (const auto source : AudioSources) FadeVolume(*source, Enabled ? Volume : 0, FadeRate);
}

// Bypasses `PlayOn`, so the scale passed is `ClipVolume` alone, without the source's volume
// multiplied in. An index outside the pool gives none.
void AnimationEvents::PlayAudioClip(int index) { Audio->PlayOneShot(ClipPool.OrNone(index), ClipVolume); }
void AnimationEvents::PlayRandomAudioClip() { Audio->PlayOneShot(Helper::PickRandom(ClipPool), ClipVolume); }
// The bare `Position` is the offset field, hence the object's own position is asked of `Object()`.
// The offset is not turned with the object, but what is created takes on its rotation.
void AnimationEvents::InstantiateObject() { Instantiate(Prefab, Object().Position() + Position, Rotation()); }
// Goes through the game manager, where `ChangeSceneNoLoading` loads the scene directly.
void AnimationEvents::ChangeScene(std::string_view goTo) { GameManager::Instance()->SetLoadingTo(goTo, true); }

} // namespace game
