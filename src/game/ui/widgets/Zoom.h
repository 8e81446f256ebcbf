#pragma once

#include "game/Engine.h"

namespace game {

/// Hands two numbers that a clip can animate to the zooming material of its object's picture.
class Zoom : public Component {
public:
    float distance = 0;
    float scale = 4;

    void FrameTick() override;
    static void Register(ClassTable<Zoom>& table);
};

} // namespace game
