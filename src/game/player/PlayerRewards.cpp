/*
 * Keeps the score, combos, rings and lives that the player earns. Scores feed one of two tallies,
 * plain or trick, and the update closes a running combo once the player has settled on the ground
 * or gone too long without scoring. A plain combo is paid its bonus at the close, whereas trick
 * scores are paid multiplied as they come and the close merely shows a figure. Rings lead on to
 * lives.
 */
#include "game/player/PlayerBase.h"

#include "engine/animation/Animator.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameManager.h"
#include "game/core/options/Settings.h"
#include "game/objects/pickups/ItemBox.h"
#include "game/player/effects/PlayerVoice.h"
#include "game/ui/UI.h"
#include "game/ui/hud/Combo.h"
#include "game/ui/hud/ItemDisplayManager.h"

namespace game {
namespace {

constexpr int ComboStepScore = 100; ///< the least score that raises a combo's level
constexpr int ComboMinScore = 200;  ///< the least tally that earns a bonus
constexpr float ComboMaxMultiplier = 10;
constexpr float ComboMaxLevels = 50; ///< in which that multiplier is reached

// Seconds after the last score at which a combo ends.
constexpr float ComboGroundTimeout = 1;
constexpr float ComboTimeout = 4;

constexpr int RingsPerLife = 100;
constexpr int ExtraLifeIcon = static_cast<int>(ItemBox::Type::Life);
constexpr float JingleVolume = 1.25f;

// 120 gives 100, and 160 gives 200.
int RoundToHundreds(float bonus) { return RoundToInt(bonus / 100) * 100; }

} // namespace

void PlayerBase::AddScore(int score, bool rainbow) {
    // The latest score decides which of the two tallies FinishCombo reads.
    TrickCombo = rainbow;
    ComboTime = Now();
    if (rainbow) return AddTrickScore(score);

    Attempt().score += score;
    // Worked out before the tally grows, so the first score only opens it: 100 and then another
    // 100 leaves 200 at level 1.
    const bool continuesCombo = PlainTally.Score > 0 && score >= ComboStepScore;
    PlainTally.Score += score;
    if (!continuesCombo) return;
    ++PlainTally.Level;
    IsComboRunning = true;
}

void PlayerBase::AddTrickScore(int score) {
    int scaled = 3 * score;
    if (TrickTally.Level <= 0) {
        TrickTally = {.Score = scaled, .Level = 1};
    } else {
        scaled = 2 * score + score / 2;
        TrickTally.Score += score;
        TrickTally.Level += 2;
    }
    // A first trick of 100 is scaled to 300 at level 1, so 2 / 50 * 10 = 0.4 makes 120, paid as
    // 100. A second trick of 100 is scaled to 250 at level 3, and 0.8 of that pays 200.
    const float multiplier = static_cast<float>(TrickTally.Level + 1) / ComboMaxLevels * ComboMaxMultiplier;
    Attempt().score += RoundToHundreds(multiplier * static_cast<float>(scaled));
    IsComboRunning = true;
}

void PlayerBase::ComboUpdate() {
    const Name state = GetState();
    const float quietTime = Since(ComboTime);
    const bool hasSettled = state == "Ground" && IsGrounded() && quietTime > ComboGroundTimeout;
    // The combo must be closed before the tallies are wiped below, since the bonus is worked out
    // from them.
    if (IsComboRunning && (hasSettled || state == "RainbowRing" || quietTime > ComboTimeout)) FinishCombo();

    if (hasSettled || state == "Hurt") {
        PlainTally = TrickTally = {};
        IsComboRunning = false;
    }
    if (state == "Hurt") Destroy(ComboUI);
}

void PlayerBase::FinishCombo() {
    const ComboTally tally = TrickCombo ? TrickTally : PlainTally;
    if (tally.Score >= ComboMinScore) {
        // A tally of 500 at level 4 gives 10 * 5 / 50 = 1, so the bonus is 500.
        const float multiplier = ComboMaxMultiplier * static_cast<float>(tally.Level + 1) / ComboMaxLevels;
        const int bonus = RoundToHundreds(multiplier * static_cast<float>(tally.Score));
        if (!TrickCombo) Attempt().score += bonus;
        ShowCombo(bonus, tally.Level - 1);
    }
    IsComboRunning = false;
    PlainTally = {};

    // A run of tricks carries on to the next rainbow ring.
    if (!TrickCombo) TrickTally = {};
}

void PlayerBase::ShowCombo(int bonus, int rank) {
    Destroy(ComboUI);
    ComboUI = Instantiate(HUD->ComboBonusPrefab, HUD->Object());
    const auto display = ComboUI->GetComponent<Combo>();
    display->ComboBonus = bonus;
    display->OnComboFinish(rank);
}

void PlayerBase::AddRing(int amount) {
    GameManager::PlayerData& attempt = Attempt();
    const int total = attempt.rings + amount;
    // Whole hundreds are compared with those of the highest total so far. Going from 95 to 105
    // gives a life, but dropping back and passing 100 again does not.
    if (total / RingsPerLife > attempt.maxCollectedRings / RingsPerLife) {
        AddLife();
        SetUIItemBox(ExtraLifeIcon);
    }
    attempt.maxCollectedRings = Max(attempt.maxCollectedRings, total);
    attempt.rings = total;
    HUD->RingAnimator->SetTrigger("On Play");
}

void PlayerBase::AddLife() {
    if (const auto jingle = OneUPSounds.OrNone(Settings::Options().E3XBLAMusic)) {
        AudioManager::Instance()->PlayClip(jingle, JingleVolume);
    }
    if (PlayerPrefab == Prefab::ironel) PlayerVoice->Play(VoiceGroup::ExtraLife, true, false);
    else if (PlayerVoice) PlayerVoice->PlayRandom({VoiceGroup::ExtraLife, VoiceGroup::Goal}, true);

    // The count is raised on a local variable, so it goes back through SetStoryData.
    GameData::StoryData story = GameManager::Instance()->GetStoryData();
    ++story.Lives;
    GameManager::Instance()->SetStoryData(story);
    HUD->LifeAnimator->SetTrigger("On Play");
}

void PlayerBase::SetUIItemBox(int index) {
    // With other item box settings the call does nothing.
    if (Settings::Options().ItemBoxType == 0) HUD->ItemDisplay->GotItemBox(index);
}

} // namespace game
