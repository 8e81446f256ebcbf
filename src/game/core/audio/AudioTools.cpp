/*
 * Prepares a source once at the start and then watches each frame for it to fall silent, both as
 * `ToolKit` says. Silence moves an intro on to its loop and end, or removes the object; the pitch
 * and start-time kinds need nothing after the start.
 */
#include "game/core/audio/AudioTools.h"

#include "game/core/helpers/Helper.h"

namespace game {

ENGINE_REGISTER(AudioTools);

void AudioTools::Register(ClassTable<AudioTools>& table) {
    table.Field("ToolKit", &AudioTools::ToolKit);
    table.Field("Audio", &AudioTools::Audio);
    table.Field("Intro", &AudioTools::Intro);
    table.Field("Loop", &AudioTools::Loop);
    table.Field("End", &AudioTools::End);
    table.Field("PitchRanges", &AudioTools::PitchRanges);
    table.ReadOnly("PlayedLoop", &AudioTools::PlayedLoop);
    table.ReadOnly("PlayedEnd", &AudioTools::PlayedEnd);
}

void AudioTools::OnStarted() {
    constexpr float EarliestStart = 0.1f; // seconds
    switch (ToolKit) {
    case Kit::IntroLoop: Audio->SetClip(Intro); break;
    case Kit::Pitch: Audio->Pitch = Helper::RandomWithin(PitchRanges); break;
    // The source must already have its clip here, since the clip's length is the upper bound.
    case Kit::RandomTime: Audio->SetTime(Random().Range(EarliestStart, Audio->Clip()->Length())); break;
    // Leaves without playing: whoever made the object starts the source, as `ContactSound` does.
    case Kit::Delete: return;
    }
    Audio->Play();
}

void AudioTools::FrameTick() {
    if (!Audio || Audio->IsPlaying()) return;
    if (ToolKit == Kit::IntroLoop) PlayNextPart();
    if (ToolKit == Kit::Delete) Destroy(Object());
}

void AudioTools::PlayNextPart() {
    // `std::exchange` sets the flag and returns its old value, so each part is started only once.
    if (!std::exchange(PlayedLoop, true)) {
        // A looping source would not fall silent by itself, and silence is what brings on `End`.
        Audio->Loop = !End;
        Audio->SetClip(Loop);
        Audio->Play();
    } else if (End && !std::exchange(PlayedEnd, true)) {
        Audio->SetClip(End);
        Audio->Play();
    }
}

} // namespace game
