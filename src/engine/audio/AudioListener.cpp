/*
 * Registers the listener's class and its one field for data.
 */
#include "engine/audio/AudioListener.h"

namespace engine {

void AudioListener::Register(ClassTable<AudioListener>& table) { table.Field("Pitch", &AudioListener::Pitch); }

ENGINE_REGISTER(AudioListener);

} // namespace engine
