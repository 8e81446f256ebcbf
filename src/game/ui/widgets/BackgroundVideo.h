#pragma once

#include "engine/canvas/VideoPlayer.h"
#include "game/Engine.h"

namespace game {

/// Loops one of the stages' films: from the start, the one that the option `BGVideo` picks.
class BackgroundVideo : public Component {
public:
    void UpdateVideo();

    /// Goes on as it is when that film is playing already.
    void Show(int film);

    void OnStarted() override { UpdateVideo(); }
    static void Register(ClassTable<BackgroundVideo>& table);

private:
    Ref<engine::VideoPlayer> VideoPlayer;
    List<Asset<VideoClip>> VideoClips;
};

} // namespace game
