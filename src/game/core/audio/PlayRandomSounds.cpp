/*
 * Plays one randomly picked clip when the component starts, and does nothing afterwards.
 */
#include "game/core/audio/PlayRandomSounds.h"

#include "game/core/audio/Sounds.h"
#include "game/core/helpers/Helper.h"

namespace game {

ENGINE_REGISTER(PlayRandomSounds);

void PlayRandomSounds::Register(ClassTable<PlayRandomSounds>& table) {
    table.Field("Audio", &PlayRandomSounds::Audio);
    table.Field("Sounds", &PlayRandomSounds::Sounds);
}

// `Audio` must be set before the start, as it is dereferenced here.
void PlayRandomSounds::OnStarted() { PlayOn(*Audio, Helper::PickRandom(Sounds)); }

} // namespace game
