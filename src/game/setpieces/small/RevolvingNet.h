#pragma once

#include "game/player/attacks/HitInfo.h"

namespace engine {
struct AnimationClip;
class AudioSource;
class ClipPlayer;
} // namespace engine

namespace game {

/// A net on a spindle that a hit spins once, front over or back over, away from the hitter.
class RevolvingNet : public Component {
public:
    Ref<AudioSource> Audio;
    Ref<engine::ClipPlayer> Animation;
    Asset<engine::AnimationClip> NetFront; ///< spins away from a hitter in front of it
    Asset<engine::AnimationClip> NetBack;
    bool IsRotating = false;

    void OnHit(const HitInfo& hit);

    void FrameTick() override;
    static void Register(ClassTable<RevolvingNet>& table);
};

} // namespace game
