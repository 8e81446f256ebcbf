#pragma once

#include "game/ui/widgets/DigitCounter.h"
#include "game/ui/widgets/StageClock.h"

namespace game {

class UI;

/// The HUD's score, time, rings and lives.
class HudCounters : public Component {
public:
    Ref<StageClock> Clock;

    /// Shows the counts that the HUD took in the frame before, and then takes this frame's.
    void Update(UI& hud);

    static void Register(ClassTable<HudCounters>& table);

private:
    void ShowRingAlarm(bool hasNoRings);
    const Asset<Sprite>& LifeIcon(const UI& hud) const;

    Ref<DigitCounter> RingHud, ScoreHud, LivesHud;
    Ref<CanvasImage> RingAlert;
    List<Ref<CanvasImage>> LifeHolders;
    List<Asset<Sprite>> CharImages; ///< by `StageManager::PlayerName`
    List<Asset<Sprite>> SuperCharImages;
};

} // namespace game
