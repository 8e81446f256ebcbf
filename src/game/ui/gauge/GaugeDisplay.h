#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/Slider.h"
#include "game/ui/gauge/GaugeRules.h"

namespace game {

class PlayerBase;

/// How full a bar is. A capacity of zero leaves it empty.
constexpr float FillShare(float value, float capacity) { return capacity > 0 ? Clamp01(value / capacity) : 0; }

/// The action gauge's bar, maturity bar and level pips, and the cues for a full gauge and a new level.
class GaugeDisplay : public Component {
public:
    void Show(const UI& hud, const GaugeExtras& extras);
    void PlayLevelUp(const PlayerBase& player);

    static void Register(ClassTable<GaugeDisplay>& table);

private:
    void CueFullGauge(bool isFull, const PlayerBase& player);

    Ref<Slider> ActionGauge;
    Ref<CanvasImage> GaugeBase;
    List<Asset<Sprite>> GaugeType; ///< the frame with levels, and the plain one
    Ref<CanvasImage> maturityGauge;
    List<Ref<CanvasImage>> LevelIndicator;
    Ref<Animator> FullGaugeAnimator;
    Ref<ClipPlayer> levelUpAnimation;
    Asset<AudioClip> actionGaugeMax, LevelUpSound;
    bool PlayActionGaugeMaxSound = false; ///< the cue has played since the gauge was last below its maximum
};

} // namespace game
