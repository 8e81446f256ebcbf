#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasText.h"
#include "game/core/story/ScoreTable.h"
#include "game/ui/screens/StagedScreen.h"

namespace game {

class DigitCounter;
class PlayerBase;
class StageClock;

/// Counts up the bonuses of a finished stage, gives the rank, records the clear and loads what comes next.
class ResultsScreen : public StagedScreen {
public:
    Ref<PlayerBase> Player;
    int Score = 0;
    int TimeBonus = 0;
    int RingBonus = 0;
    int TotalScore = 0;
    int FinalRank = 0; ///< 0 is S and 4 is D; known once the total has been counted

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<ResultsScreen>& table);

private:
    void ShowCaptions();
    void TakeResults();
    int Rank() const;

    void StateEnter();
    void StateAStart() { CountSoundLoop->Play(); }
    void StateA(); ///< the time bonus
    void StateB(); ///< the ring bonus
    void StateC(); ///< the total
    void StateQuitStart();
    void StateQuit();

    /// One frame of counting. True when the target is reached.
    bool CountUp(float& count, int target, DigitCounter& digits);
    void PlayResultJingle();
    void LoadRankVoice();
    void PlayRankVoice();
    void Leave();

    Ref<engine::Animator> Animator;
    Ref<AudioSource> ResultsSource, CountSoundLoop;
    List<Asset<AudioClip>> Jingles;    ///< by the option `E3XBLAMusic`
    List<Ref<CanvasText>> ResultTexts; ///< by the option `DisplayType`
    Ref<CanvasText> StageName, StageMission;
    Ref<CanvasImage> RankDisplay, RankFXDisplay;
    List<Asset<Sprite>> RankSprite;
    Ref<StageClock> TimeHud;
    Ref<DigitCounter> ScoreHud, RingHud, TimeBonusHud, RingBonusHud, TotalScoreHud;

    StageCodes Stage;
    std::optional<ScoreTable> Table; ///< none gives no bonuses and the lowest rank
    Asset<AudioClip> RankVoice;      ///< read as the screen opens, since the rank is given in play
    float TimeBonusCount = 0;
    float RingBonusCount = 0;
    float TotalScoreCount = 0;
    bool Exited = false;
};

} // namespace game
