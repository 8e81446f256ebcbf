#pragma once

#include "game/Engine.h"

namespace game {

/// Bobs up and down about where it was placed.
class WobblePath : public Component {
public:
    float speed = 10, amplitude = 1;
    Vector3 offset;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<WobblePath>& table);
};

} // namespace game
