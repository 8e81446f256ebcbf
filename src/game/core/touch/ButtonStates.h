#pragma once

#include "game/Engine.h"

namespace game {

/// An on-screen button: turns a finger's landing and lifting into the states of a pad's button.
class ButtonStates : public Component {
public:
    bool Pressed = false; ///< until the end of the frame
    bool Held = false;
    bool Released = false; ///< until the end of the frame

    void OnDown();
    void OnUp() { Become(false); }

    /// A hidden button hears of no release, and its routine has died.
    void OnDisabled() override { Pressed = Held = Released = false; }
    static void Register(ClassTable<ButtonStates>& table);

private:
    void Become(bool down);
    Routine ClearEdges();
};

} // namespace game
