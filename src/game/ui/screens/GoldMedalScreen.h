#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasText.h"
#include "game/ui/UIBase.h"

namespace game {

/// Presents the medal for a stage's first S rank, and waits for a button.
class GoldMedalScreen : public UIBase {
public:
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<GoldMedalScreen>& table);

private:
    /// Called by the closing animation.
    void GoToLoadingScreen() { Scenes().Load(NextScene); }

    Ref<engine::Animator> Animator;
    List<Ref<CanvasText>> RewardTexts; ///< while medals are missing, and once all are won
    std::string NextScene;
    float StartTime = 0;
    bool CloseWindow = false;
};

} // namespace game
