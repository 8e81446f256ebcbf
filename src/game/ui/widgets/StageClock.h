#pragma once

#include "game/ui/UIBase.h"

namespace game {

/// A time as the interface shows it.
struct SplitTime {
    int Minutes = 0;
    int Seconds = 0;
    int Thousandths = 0;

    static SplitTime Of(float seconds);

    /// Such as 01'23"456.
    std::string Text() const { return Format("{:02}'{:02}\"{:03}", Minutes, Seconds, Thousandths); }
};

/// The digits of the stage time, on the HUD and on the results screen.
class StageClock : public UIBase {
public:
    void Show(float seconds);
    SplitTime Shown() const { return Time; }

    static void Register(ClassTable<StageClock>& table);

private:
    List<Asset<Sprite>> Numbers;
    DigitImages MinutesHud, SecondsHud, FractionHud;
    SplitTime Time;
};

} // namespace game
