#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class AudioSource;
class ClipPlayer;
} // namespace engine

namespace game {

/// Stairs that collapse some time after the player first stands on them.
class BrokenStairs : public ObjectBase {
public:
    float Time = 0; ///< seconds
    Ref<ClipPlayer> Animation;
    Ref<AudioSource> Audio;
    bool Broken = false;        ///< the countdown runs
    bool PlayAnimation = false; ///< they have collapsed

    void SetParameters(float time) { Time = time; }

    void FrameTick() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<BrokenStairs>& table);

private:
    float StartTime = 0;
};

} // namespace game
