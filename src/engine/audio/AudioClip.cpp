/*
 * Finds a clip's file by its resource path and builds the clip from the header alone.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromResource(Resources& resources, std::string_view path) {
    auto file = resources.FindResource(path, ".ogg");
    // An ".ogg" wins over a ".wav" of the same path, even when it turns out broken.
    if (!file) file = resources.FindResource(path, ".wav");
    if (!file) return nullptr;
    if (auto clip = ProbeSoundFile(*file)) return std::make_shared<AudioClip>(std::move(*clip));
    LogError("{}: not a mono or stereo sound file", file->string());
    return nullptr;
}

} // namespace engine
