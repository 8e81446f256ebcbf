#pragma once

#include "engine/canvas/CanvasImage.h"
#include "game/Engine.h"

namespace game {

/// One icon of the item row: it grows, makes way to the left for newer ones, and fades away.
class ItemDisplay : public Component {
public:
    Ref<CanvasImage> image;
    int Padding = 0; ///< how many newer icons stand before this one

    void OnCreated() override;
    void PhysicsTick() override;
    static void Register(ClassTable<ItemDisplay>& table);

private:
    void EaseScale(Vector3 goal, float factor);

    float StartTime = 0;
};

} // namespace game
