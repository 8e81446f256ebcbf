#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Ref.h"
#include "engine/scene/System.h"

namespace engine {

class AudioListener;
class AudioSource;

/// Keeps the time of every source, and tells the output, when there is one, what should be heard.
/// Nothing flows back from the output, so play is the same with and without it.
class AudioSystem final : public System {
public:
    /// The source is kept until it has nothing left to play.
    void Add(AudioSource& source);
    std::uint64_t NewTake() { return ++Takes; }

    void BeginFrame() override;
    void AfterLateTick() override;

    Asset<AudioMixer> Mixer;
    std::unique_ptr<AudioOutput> Output;

private:
    void Collect(const AudioSource& source, const AudioListener* listener);

    std::vector<Ref<AudioSource>> Sources;
    std::vector<Sound> Sounds;
    std::uint64_t Takes = 0;
};

} // namespace engine
