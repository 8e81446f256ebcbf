#pragma once

#include "engine/audio/AudioSource.h"
#include "tests/support/WorldTest.h"

namespace engine {

/// Has a source whose clip is a steady tone of one second.
class AudioTest : public WorldTest {
public:
    static constexpr float ToneHeight = 0.2f;

    /// Writes a tone of 441 hertz as a sound file, and loads it.
    Asset<AudioClip> MakeTone(const std::string& name, float seconds, int channels = 1);
    Ref<AudioSource> AddSource(Asset<AudioClip> clip);

    Asset<AudioClip> Tone = MakeTone("Tone", 1);
    Ref<AudioSource> Source = AddSource(Tone);
};

} // namespace engine
