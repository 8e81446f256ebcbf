#pragma once

#include "game/Engine.h"

namespace engine {
struct AudioClip;
class AudioSource;
} // namespace engine

namespace game {

/// Plays a power-up's jingle when its object appears.
class PowerUp : public Component {
public:
    bool IsJingle = false;
    Ref<AudioSource> Audio;
    List<Asset<AudioClip>> Jingles; ///< by the option `E3XBLAMusic`

    void OnStarted() override;
    static void Register(ClassTable<PowerUp>& table);
};

} // namespace game
