#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Engine.h"

namespace game {

/// Plays one of its clips when its object appears.
class PlayRandomSounds : public Component {
public:
    Ref<AudioSource> Audio;
    List<Asset<AudioClip>> Sounds;

    void OnStarted() override;
    static void Register(ClassTable<PlayRandomSounds>& table);
};

} // namespace game
