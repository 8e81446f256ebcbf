#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class AudioSource;
} // namespace engine

namespace game {

/// A stone head with a tune of its own. As the player comes near, the stage music gives way to it; a touch sends
/// the head drifting up into the sky, where it vanishes, and the stage music comes back.
class Moyai : public ObjectBase {
public:
    static constexpr float HearingDistance = 40; ///< units
    static constexpr float Rise = 300;           ///< units
    static constexpr float AscentDelay = 4;      ///< seconds from the touch
    static constexpr float RemovalDelay = 14;    ///< seconds from the touch
    static constexpr float MusicReturn = 5;      ///< seconds into the ascent

    bool CommitSmiteth = false; ///< does nothing unless set
    Ref<AudioSource> Music;
    Ref<SceneObject> Player;
    Vector3 NewPos;
    Ref<AudioSource> StageMusic;
    bool Ascend = false, Activated = false, StartMusic = false;
    float StartTime = 0; ///< of the ascent

    void OnAscend();

    void OnStarted() override;
    void FrameTick() override;
    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<Moyai>& table);
};

} // namespace game
