/*
 * Takes the finished attempt, works out bonuses, total and rank at once, and then spends several
 * states presenting them. `StateA`, `StateB` and `StateC` count up the time bonus, the ring bonus
 * and the total through the shared `CountUp`, each moving on when its target is reached.
 * `StateQuit` shows the rank, plays its voice line and calls `Leave`, which records the clear and
 * saves. The counts are for display only: the rank comes from `TotalScore`.
 */
#include "game/ui/screens/ResultsScreen.h"

#include "game/core/audio/AudioManager.h"
#include "game/core/audio/Sounds.h"
#include "game/core/flow/GameManager.h"
#include "game/core/helpers/TextManager.h"
#include "game/core/input/GameInput.h"
#include "game/core/options/Settings.h"
#include "game/player/PlayerBase.h"
#include "game/ui/ByOption.h"
#include "game/ui/widgets/DigitCounter.h"
#include "game/ui/widgets/StageClock.h"

namespace game {
namespace {

// Seconds, each from the start of its own state.
constexpr float EnterTime = 1.79f;
constexpr float RingCountDelay = 0.5f;
constexpr float TotalRevealDelay = 0.5f;
constexpr float TotalCountDelay = 1.5f;
constexpr float RankRevealDelay = 0.25f;
constexpr float RankVoiceDelay = 2.5f;
constexpr float LeaveDelay = 6.25f;

constexpr float JingleDelay = 8; ///< seconds from the start of the screen
constexpr int TopRankVoice = 12; ///< the lines of the lower ranks follow

/// Points per second. Every further digit takes about as long to count as the one before.
float CountSpeed(float count) {
    int speed = 300;
    for (int limit = 1'000; limit <= 100'000'000 && count >= static_cast<float>(limit); limit *= 10) {
        speed += 3 * limit;
    }
    return static_cast<float>(speed);
}

} // namespace

ENGINE_REGISTER(ResultsScreen);

void ResultsScreen::Register(ClassTable<ResultsScreen>& table) {
    table.Base<StagedScreen>();
    table.Field("Animator", &ResultsScreen::Animator);
    table.Field("ResultsSource", &ResultsScreen::ResultsSource);
    table.Field("CountSoundLoop", &ResultsScreen::CountSoundLoop);
    table.Field("Jingles", &ResultsScreen::Jingles);
    table.Field("ResultTexts", &ResultsScreen::ResultTexts);
    table.Field("StageName", &ResultsScreen::StageName);
    table.Field("StageMission", &ResultsScreen::StageMission);
    table.Field("RankDisplay", &ResultsScreen::RankDisplay);
    table.Field("RankFXDisplay", &ResultsScreen::RankFXDisplay);
    table.Field("RankSprite", &ResultsScreen::RankSprite);
    table.Field("TimeHud", &ResultsScreen::TimeHud);
    table.Field("ScoreHud", &ResultsScreen::ScoreHud);
    table.Field("RingHud", &ResultsScreen::RingHud);
    table.Field("TimeBonusHud", &ResultsScreen::TimeBonusHud);
    table.Field("RingBonusHud", &ResultsScreen::RingBonusHud);
    table.Field("TotalScoreHud", &ResultsScreen::TotalScoreHud);
    table.ReadOnly("Score", &ResultsScreen::Score);
    table.ReadOnly("TimeBonus", &ResultsScreen::TimeBonus);
    table.ReadOnly("RingBonus", &ResultsScreen::RingBonus);
    table.ReadOnly("TotalScore", &ResultsScreen::TotalScore);
    table.ReadOnly("FinalRank", &ResultsScreen::FinalRank);
    table.ReadOnly("TimeBonusCount", &ResultsScreen::TimeBonusCount);
    table.ReadOnly("RingBonusCount", &ResultsScreen::RingBonusCount);
    table.ReadOnly("TotalScoreCount", &ResultsScreen::TotalScoreCount);
    // `StateB` and `StateC` have no start method for the sound, since they wait for a delay before
    // they start the loop themselves.
    table.Method("StateAStart", &ResultsScreen::StateAStart);
    table.Method("StateQuitStart", &ResultsScreen::StateQuitStart);
    table.Method("PlayResultJingle", &ResultsScreen::PlayResultJingle);
}

void ResultsScreen::OnStarted() {
    // The order matters: the table depends on the stage, the results on the table, and the voice
    // line on the rank, which needs `TotalScore`.
    Stage = StageCodes::Of(Scenes().ActiveScene().Text());
    Table = ScoreTable::For(Stage);
    ShowCaptions();
    TakeResults();
    LoadRankVoice();
    Invoke("PlayResultJingle", JingleDelay);
    Begin(STATE(*this, StateEnter));
}

void ResultsScreen::ShowCaptions() {
    ByOption(ResultTexts, Settings::Options().DisplayType)->SetEnabled(true);
    const std::string mission = "varko_stg_" + Stage.Stage + (Stage.Character == "pm" ? "_pemmo" : "");
    StageName->Text = TextManager::AsDictionary("msg_options_demo")["msg_" + Stage.Stage];
    StageMission->Text = TextManager::AsDictionary("msg_system")[mission];
}

void ResultsScreen::TakeResults() {
    const GameManager::PlayerData& attempt = Attempt();
    Score = attempt.score;
    TimeBonus = Table ? Table->TimeBonus(attempt.time) : 0;
    RingBonus = Table ? Table->RingBonus(attempt.rings) : 0;
    // Added as `long long`, so the sum cannot overflow before `ToPoints` brings it back to an int.
    TotalScore = ToPoints(static_cast<long long>(Score) + TimeBonus + RingBonus);

    ScoreHud->Show(Score);
    RingHud->Show(attempt.rings);
    TimeHud->Show(attempt.time);
    for (const auto& counter : {TimeBonusHud, RingBonusHud, TotalScoreHud}) counter->Show(0);
}

int ResultsScreen::Rank() const { return Table ? Table->Rank(TotalScore) : ScoreTable::LowestRank; }

void ResultsScreen::FrameTick() {
    StagedScreen::FrameTick();
    // Set again each frame until `Leave` has run; after that, the state is no longer overwritten
    // from here.
    if (!Exited) GameManager::Instance()->GameState = GameManager::State::Result;
}

void ResultsScreen::StateEnter() {
    if (TimeInState() > EnterTime) ChangeState(STATE(*this, StateA));
}

void ResultsScreen::StateA() {
    // A bonus of 0 is reached in the first step, so the state ends at once and the loop sound
    // stops with it.
    if (CountUp(TimeBonusCount, TimeBonus, *TimeBonusHud)) ChangeState(STATE(*this, StateB));
}

void ResultsScreen::StateB() {
    if (JustPassed(RingCountDelay)) CountSoundLoop->Play();
    // The complement of the test in `JustPassed`, so the sound starts in the very step in which
    // counting begins.
    if (TimeInState() <= RingCountDelay) return;
    if (CountUp(RingBonusCount, RingBonus, *RingBonusHud)) ChangeState(STATE(*this, StateC));
}

void ResultsScreen::StateC() {
    if (JustPassed(TotalRevealDelay)) Animator->SetTrigger("On Total Score");
    if (JustPassed(TotalCountDelay)) CountSoundLoop->Play();
    if (TimeInState() <= TotalCountDelay) return;
    if (CountUp(TotalScoreCount, TotalScore, *TotalScoreHud)) ChangeState(STATE(*this, StateQuit));
}

void ResultsScreen::StateQuitStart() {
    // Set on entry, so the sprites are in place before the "On End" trigger at 0.25 seconds.
    FinalRank = Rank();
    RankDisplay->Sprite = RankFXDisplay->Sprite = RankSprite[FinalRank];
}

void ResultsScreen::StateQuit() {
    if (JustPassed(RankRevealDelay)) Animator->SetTrigger("On End");
    if (JustPassed(RankVoiceDelay)) PlayRankVoice();
    if (JustPassed(LeaveDelay)) Leave();
}

bool ResultsScreen::CountUp(float& count, int target, DigitCounter& digits) {
    const GameInput& input = Controls();
    const auto goal = static_cast<float>(target);
    // A press completes only the count in progress. During the delays of `StateB` and `StateC`
    // this method is not called, so a press then skips nothing.
    if (input.StartButton.Pressed || input.AButton.Pressed) count = goal;
    count = Min(count + DeltaTime() * CountSpeed(count), goal);
    digits.Show(RoundToInt(count));
    // Exact comparison of floats works here because `Min` returns `goal` itself once the count
    // would pass it.
    if (count == goal) CountSoundLoop->Stop();
    return count == goal;
}

void ResultsScreen::PlayResultJingle() { PlayOn(*ResultsSource, ByOption(Jingles, Settings::Options().E3XBLAMusic)); }

void ResultsScreen::LoadRankVoice() {
    if (!Player) return;
    RankVoice = LoadVoiceLine(Format("all01_v{}_{}", TopRankVoice + Rank(), Player->PlayerNameShort));
}

void ResultsScreen::PlayRankVoice() {
    if (Player) AudioManager::Instance()->PlayVoiceClip(RankVoice);
}

void ResultsScreen::Leave() {
    GameManager& game = *GameManager::Instance();
    GameData::StoryData story = game.GetStoryData();
    // Changes the local copy of the story and names the next scene, so the copy must be stored
    // before the save, and the save made before the stage is left.
    const std::string_view next = StoryProgress::RecordClear(story, Stage, FinalRank == ScoreTable::TopRank);
    game.SetStoryData(story);
    GameData::Instance()->SaveGameData();

    game.LeaveStage(next);
    Exited = true;
}

} // namespace game
