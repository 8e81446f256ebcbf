#include "engine/audio/AudioListener.h"

namespace engine {

void AudioListener::Register(ClassTable<AudioListener>&) {}

ENGINE_REGISTER(AudioListener);

} // namespace engine
