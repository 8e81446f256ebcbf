#pragma once

#include "game/Engine.h"

namespace game {

/// Holds the attempt's clock during a stage's opening, unless that has been seen already.
class TimerFreeze : public Component {
public:
    float FreezeTime = 0; ///< seconds

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<TimerFreeze>& table);

private:
    void Finish();

    bool DoneFreezing = false;
    float StartTime = 0;
};

} // namespace game
