#pragma once

#include "engine/canvas/VideoPlayer.h"
#include "game/Engine.h"

namespace game {

/// Plays the attract video, and goes back to the title when it ends, is skipped or cannot play.
class TitleVideo : public Component {
public:
    void OnStarted() override { Player->Play(); }
    void FrameTick() override;
    static void Register(ClassTable<TitleVideo>& table);

private:
    void GoToTitle() { Scenes().Load("TitleScreen"); }

    Ref<VideoPlayer> Player;
    Ref<SceneObject> Captions; ///< goes with the picture
    bool Stopped = false;
};

} // namespace game
