#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoicePool.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {
namespace {

// The limiter keeps a pile of loud sounds from clipping.
constexpr ALCint LoudspeakerAttributes[]{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
constexpr ALCint LoopbackAttributes[]{ALC_OUTPUT_LIMITER_SOFT,
                                      ALC_TRUE,
                                      ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      LoopbackSampleRate,
                                      0};

} // namespace

struct AudioOutput::Device {
    ~Device() {
        if (Context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Handle) alcCloseDevice(Handle);
    }

    ALCdevice* Handle = nullptr;
    ALCcontext* Context = nullptr;
};

AudioOutput::AudioOutput() : Opened(std::make_unique<Device>()) {}
AudioOutput::~AudioOutput() = default;

std::unique_ptr<AudioOutput> AudioOutput::Open(Kind kind) {
    std::unique_ptr<AudioOutput> output(new AudioOutput());
    Device& device = *output->Opened;
    const bool loopback = kind == Kind::Loopback;
    device.Handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device.Handle) return nullptr;
    device.Context = alcCreateContext(device.Handle, loopback ? LoopbackAttributes : LoudspeakerAttributes);
    if (!device.Context || !alcMakeContextCurrent(device.Context)) return nullptr;
    alDistanceModel(AL_NONE);
    output->Voices = std::make_unique<VoicePool>();
    return output;
}

void AudioOutput::Follow(std::span<Sound> sounds) { Voices->Follow(sounds); }

void AudioOutput::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(Opened->Handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace engine
