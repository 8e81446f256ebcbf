/*
 * Swaps the output held by the current world's AudioSystem, where null stands for silence.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void Open(AudioOutput::Kind kind) {
    auto& output = Service<AudioSystem>().Output;
    // The old output must go first: its destructor clears the current context, which would
    // otherwise unset the new one's.
    output.reset();
    output = AudioOutput::Open(kind);
    if (!output) LogWarning("There is no sound device; the game will be silent.");
}

} // namespace

void OpenAudioDevice() { Open(AudioOutput::Kind::Loudspeaker); }
void OpenAudioLoopback() { Open(AudioOutput::Kind::Loopback); }

void RenderAudioLoopback(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    if (const auto& output = Service<AudioSystem>().Output) output->Render(samples);
}

} // namespace engine
