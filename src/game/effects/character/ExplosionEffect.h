#pragma once

#include "game/Engine.h"

namespace engine {
class Collider;
}

namespace game {

/// An explosion that hurts only between 25 and 100 ms after it is spawned.
class ExplosionEffect : public Component {
public:
    Ref<Component> HurtPlayerScript;
    Ref<engine::Collider> TriggerCollider;

    void SetTriggerCol(bool Enabled);
    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<ExplosionEffect>& table);

private:
    float StartTime = 0;
};

} // namespace game
