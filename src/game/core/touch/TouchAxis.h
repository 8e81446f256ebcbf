#pragma once

#include "game/Engine.h"

namespace game {

/// The on-screen D-pad. A press shows its direction for one frame.
class TouchAxis : public Component {
public:
    float Xaxis = 0, Yaxis = 0;

    /// 0 to 3: left, right, down, up.
    void PressDirection(int direction);

    void OnDisabled() override { Xaxis = Yaxis = 0; }
    static void Register(ClassTable<TouchAxis>& table);

private:
    Routine ClearAxis();
};

} // namespace game
