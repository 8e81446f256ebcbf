#pragma once

#include "game/Engine.h"

namespace game {

/// Keeps its object across scene loads, and notes which kind of pad was seen last.
class DontDestroy : public Component {
public:
    int Xbox_One_Controller = 0;
    int PS4_Controller = 0;

    void OnCreated() override { Object().SurviveSceneLoads(); }
    void FrameTick() override;
    static void Register(ClassTable<DontDestroy>& table);
};

} // namespace game
