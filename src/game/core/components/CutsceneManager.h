#pragma once

#include "game/Engine.h"

namespace game {

/// Runs a cut-scene at 60 frames per second, whatever the options say.
class CutsceneManager : public Component {
public:
    void OnCreated() override;
    static void Register(ClassTable<CutsceneManager>&) {}
};

} // namespace game
