#pragma once

#include "game/Engine.h"

namespace game {

/// Stays for the whole run and hears of every scene that loads. The picture's settings follow the options (Settings),
/// so a new scene asks nothing more of it than to be counted.
class PostProcessingAndroid : public Component {
public:
    int ScenesSeen = 0; ///< loaded since it came

    void OnStarted() override;
    static void Register(ClassTable<PostProcessingAndroid>& table);

private:
    void OnSceneLoaded(Name scene);
};

} // namespace game
