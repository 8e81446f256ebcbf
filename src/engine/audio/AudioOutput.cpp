/*
 * Opens an OpenAL device with its context, for a loudspeaker or for mixing into the caller's
 * buffer, and passes each frame's sounds to the voice pool. The context becomes current before the
 * pool is built, since the pool's calls act on the current context. On destruction the pool goes
 * first, being declared after the device, so its sources and buffers are deleted while the context
 * still exists.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/VoicePool.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

// The limiter keeps a pile of loud sounds from clipping.
constexpr ALCint LoudspeakerAttributes[]{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
// Pairs of key and value, ended by 0. The format has to match what Render is given: floats, left
// and right in turn.
constexpr ALCint LoopbackAttributes[]{ALC_OUTPUT_LIMITER_SOFT,
                                      ALC_TRUE,
                                      ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,
                                      ALC_FREQUENCY,
                                      LoopbackSampleRate,
                                      0};

/// Sound drivers print a screenful when they find no card; the game's one warning says enough.
/// Setting the library's own ALSOFT_LOGLEVEL lets them speak.
ALCdevice* OpenLoudspeakerQuietly() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
    const int log = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    // This redirects standard error for the whole process, so it lasts only as long as the call
    // that opens the device.
    if (log >= 0) dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(log, STDERR_FILENO);
    close(nowhere);
    close(log);
    return device;
}

} // namespace

struct AudioOutput::Device {
    ~Device() {
        if (Context) {
            // The context is released before it is destroyed, and destroyed before its device is
            // closed, as OpenAL requires.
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
    device.Handle = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenLoudspeakerQuietly();
    // On this and the next early return, the destructor of Device frees whatever was already
    // opened.
    if (!device.Handle) return nullptr;
    device.Context = alcCreateContext(device.Handle, loopback ? LoopbackAttributes : LoudspeakerAttributes);
    if (!device.Context || !alcMakeContextCurrent(device.Context)) return nullptr;
    // A sound's gain already includes its distance, so OpenAL must not add a falloff of its own.
    alDistanceModel(AL_NONE);
    output->Voices = std::make_unique<VoicePool>();
    return output;
}

void AudioOutput::Follow(std::span<Sound> sounds) { Voices->Follow(sounds); }

void AudioOutput::Render(std::span<float> samples) {
    // OpenAL counts frames, not floats: 1024 floats are 512 stereo frames.
    alcRenderSamplesSOFT(Opened->Handle, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

} // namespace engine
