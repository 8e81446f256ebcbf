/*
 * Copies score, rings and lives from the game manager into the UI, and draws them along with the
 * clock, the ring alarm and the life icons. Drawing comes before copying, so the digits lag one
 * update behind, while the alarm already goes by the new ring count.
 */
#include "game/ui/hud/HudCounters.h"

#include "engine/canvas/CanvasImage.h"
#include "game/core/flow/GameManager.h"
#include "game/core/options/Settings.h"
#include "game/core/stage/StageManager.h"
#include "game/player/PlayerBase.h"
#include "game/player/PlayerManager.h"
#include "game/ui/UI.h"

namespace game {
namespace {

constexpr int HighestScore = 99'999'999;
constexpr int HighestCount = 999;
constexpr Color AlarmRed{1, 0, 0};
constexpr float AlarmFlashTime = 0.1f; ///< seconds from lit to dark
constexpr float AlarmFadeRate = 10;

} // namespace

ENGINE_REGISTER(HudCounters);

void HudCounters::Register(ClassTable<HudCounters>& table) {
    table.Field("Clock", &HudCounters::Clock);
    table.Field("RingHud", &HudCounters::RingHud);
    table.Field("ScoreHud", &HudCounters::ScoreHud);
    table.Field("LivesHud", &HudCounters::LivesHud);
    table.Field("RingAlert", &HudCounters::RingAlert);
    table.Field("LifeHolders", &HudCounters::LifeHolders);
    table.Field("CharImages", &HudCounters::CharImages);
    table.Field("SuperCharImages", &HudCounters::SuperCharImages);
}

void HudCounters::Update(UI& hud) {
    const GameManager& game = *GameManager::Instance();
    Clock->Show(game._PlayerData.time);
    RingHud->Show(hud.Rings);
    ScoreHud->Show(hud.Score);
    LivesHud->Show(hud.Lives);

    // The limits apply to the UI's copies; the game's own values stay as they are.
    hud.Score = Clamp(game._PlayerData.score, 0, HighestScore);
    hud.Rings = Clamp(game._PlayerData.rings, 0, HighestCount);
    hud.Lives = Clamp(game.GetLifeCount(), 0, HighestCount);

    ShowRingAlarm(hud.Rings < 1);
    for (const auto& holder : LifeHolders) holder->Sprite = LifeIcon(hud);
}

void HudCounters::ShowRingAlarm(bool hasNoRings) {
    const float fade = AlarmFadeRate * DeltaTime();
    // Digits ease toward red or white, by a sixth of the difference per frame at 60 frames per
    // second.
    for (const auto& digit : RingHud->Digits()) {
        digit->Tint = Lerp(digit->Tint, hasNoRings ? AlarmRed : Color::White, fade);
    }
    // PingPong runs from 0 to 0.1 and back, so a full flash takes 0.2 seconds: at 0 the alert is
    // red, at 0.05 halfway, at 0.1 clear. With rings in hand it fades out from wherever the flash
    // stood.
    RingAlert->Tint = hasNoRings ? Lerp(AlarmRed, Color::Clear, PingPong(Now(), AlarmFlashTime) / AlarmFlashTime)
                                 : Lerp(RingAlert->Tint, Color::Clear, fade);
}

const Asset<Sprite>& HudCounters::LifeIcon(const UI& hud) const {
    // Super form wins over the display style. Any style but 0, or having no stage manager, gives
    // the first picture, so neither list may be empty.
    if (hud.PM && hud.PM->Base->IsInSuperForm()) return SuperCharImages.front();
    if (Settings::Options().DisplayType != 0 || !hud.StageManager) return CharImages.front();
    return CharImages[static_cast<int>(hud.StageManager->Player)];
}

} // namespace game
