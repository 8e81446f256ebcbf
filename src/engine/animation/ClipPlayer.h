#pragma once

#include "engine/animation/Rig.h"
#include "engine/data/Resources.h"
#include "engine/scene/ClassTable.h"

namespace engine {

struct AnimationClip;

/// Plays one clip on the objects below it. When the clip ends they keep its last pose.
class ClipPlayer final : public Component {
public:
    Asset<AnimationClip> Clip;
    bool PlayOnEnable = false;
    float Speed = 1;
    bool UnscaledTime = false;

    ClipPlayer();
    ~ClipPlayer() override;

    /// Starts the clip from its beginning, also when it is playing.
    void Play();
    void Stop() { Playing = false; }
    bool IsPlaying() const { return Playing; }

    void OnLoaded() override;
    void OnEnabled() override;
    void OnEnterWorld() override;
    void OnLeaveWorld() override;
    static void Register(ClassTable<ClipPlayer>& table);

private:
    friend class AnimationSystem;
    void Advance();
    void Bind();

    Asset<AnimationClip> BoundClip;
    Rig Targets;
    double Progress = 0; ///< lengths of the clip
    bool Playing = false;
};

} // namespace engine
