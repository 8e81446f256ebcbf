#pragma once

#include "engine/audio/AudioSource.h"

namespace game {

/// A wind-up that runs into a loop. In data, a list of the two sources.
struct ChargeSound {
    engine::Ref<engine::AudioSource> WindUp, Loop;

    /// The loop starts too, silently, so that it comes in without a gap.
    void Start() const {
        Loop->Volume = 0;
        WindUp->Play();
        Loop->Play();
    }
    void Sustain() const {
        if (!WindUp->IsPlaying()) Loop->Volume = 1;
    }
    void Stop() const {
        WindUp->Stop();
        Loop->Stop();
    }
};

inline void Decode(const engine::Data& data, ChargeSound& sound) {
    const auto sources = engine::Decoded<std::array<engine::Ref<engine::AudioSource>, 2>>(data);
    sound = {sources[0], sources[1]};
}

} // namespace game
