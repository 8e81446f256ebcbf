#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/ClassTable.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it. It runs on unscaled time, with or without a device,
/// and stops when it is disabled. Playing no clip, or playing on a disabled source, does nothing.
class AudioSource final : public Component {
public:
    float Volume = 1; ///< 0 to 1
    float Pitch = 1;  ///< also the speed of play
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;
    Name Group = "Sounds";  ///< of the mixer
    float SpatialBlend = 0; ///< 0 is flat; 1 comes from the object's position
    float MinDistance = 8;  ///< units within which a 3D sound has its full volume
    float MaxDistance = 80; ///< units beyond which it is silent

    const Asset<AudioClip>& Clip() const { return Main.Clip; }

    /// A different clip stops the one that is playing.
    void SetClip(Asset<AudioClip> clip);

    /// Starts the clip from its beginning, from a position set while it was stopped, or from where it paused.
    void Play();

    /// `volumeScale` multiplies `Volume`, and may pass 1.
    void PlayOneShot(const Asset<AudioClip>& clip, float volumeScale = 1);

    /// Ends the clip and every one-shot.
    void Stop();

    /// Holds what is sounding now. One-shots that start later are heard.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    /// The clip or a one-shot is sounding. False while paused.
    bool IsPlaying() const;

    /// The play position in the clip, in seconds.
    float Time() const;
    void SetTime(float seconds);

    /// The play position in the clip, in samples.
    int SamplePosition() const { return static_cast<int>(Main.Position); }
    void SetSamplePosition(int sample);

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnLeaveWorld() override { Stop(); }
    static void Register(ClassTable<AudioSource>& table);

private:
    friend class AudioSystem;

    struct Playback {
        Asset<AudioClip> Clip;
        float VolumeScale = 1;
        double Position = 0;    ///< samples
        std::uint64_t Take = 0; ///< new with each start or jump, which tells the device to follow
        bool Paused = false;

        /// False when that passes the end of the clip.
        bool Advance(double seconds, bool loop);
    };

    void Begin(Playback& playback);
    void SetPaused(bool paused);
    void Advance(float seconds);

    Playback Main;
    std::vector<Playback> OneShots;
    bool Playing = false;
    bool Listed = false; ///< known to the audio system
};

} // namespace engine
