#pragma once

#include <span>

namespace engine {

/// Makes the current world audible from now on. Without a sound device it warns once, and play stays silent.
/// Sources keep the same time whether or not this is called.
void OpenAudioDevice();

inline constexpr int LoopbackSampleRate = 44100;

/// Like `OpenAudioDevice`, but the mix goes to `RenderAudioLoopback` instead of a loudspeaker.
void OpenAudioLoopback();

/// Mixes the next samples: left and right in turn.
void RenderAudioLoopback(std::span<float> samples);

} // namespace engine
