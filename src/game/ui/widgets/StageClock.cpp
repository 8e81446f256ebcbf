/*
 * Splits a time into minutes, seconds and thousandths, keeps the result for `Shown`, and draws
 * each part in its own group of digits.
 */
#include "game/ui/widgets/StageClock.h"

#include "engine/canvas/CanvasImage.h"
#include "game/core/options/Settings.h"

namespace game {
namespace {
constexpr float TenMinutes = 600;
constexpr float LongestShown = 5999.9995f; ///< seconds: every digit at its top
} // namespace

ENGINE_REGISTER(StageClock);

void StageClock::Register(ClassTable<StageClock>& table) {
    table.Base<UIBase>();
    table.Field("Numbers", &StageClock::Numbers);
    table.Field("MinutesHud", &StageClock::MinutesHud);
    table.Field("SecondsHud", &StageClock::SecondsHud);
    table.Field("FractionHud", &StageClock::FractionHud);
}

SplitTime SplitTime::Of(float seconds) {
    // Tested first, so that minutes stay within two digits: 6000 seconds would otherwise come out
    // as 100 minutes.
    if (seconds >= LongestShown) return {99, 59, 999};
    seconds = Max(seconds, 0.0f);
    const int wholeSeconds = FloorToInt(seconds);
    // Rounds down, so 83.5 becomes 1, 23 and 500, and the thousandths don't reach 1000.
    return {wholeSeconds / 60, wholeSeconds % 60, FloorToInt((seconds - std::floor(seconds)) * 1000)};
}

void StageClock::Show(float seconds) {
    Time = SplitTime::Of(seconds);
    Counter(Time.Minutes, MinutesHud, Numbers);
    Counter(Time.Seconds, SecondsHud, Numbers);
    Counter(Time.Thousandths, FractionHud, Numbers);
    MinutesHud.front()->SetEnabled(Settings::Options().DisplayType != 1 || seconds > TenMinutes);
}

} // namespace game
