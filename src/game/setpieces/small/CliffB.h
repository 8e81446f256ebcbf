#pragma once

#include "game/objects/ObjectList.h"

namespace engine {
class Animator;
class ClipPlayer;
} // namespace engine

namespace game {

/// A cliff that breaks away by an animation of its own, and tidies up when that has played out: its debris comes to
/// rest, what it names is switched off, and with `DestroyObj` it is gone some seconds later.
class CliffB : public Component {
public:
    static constexpr float RemovalDelay = 10; ///< seconds
    static constexpr const char* BreakState = "BreakAnim";

    Ref<engine::ClipPlayer> Animation; ///< one of these two is set
    Ref<engine::Animator> Animator;
    bool StopRigidbodies = false;
    bool DestroyObj = false;
    ObjectList DisableObjs;

    void PhysicsTick() override;
    static void Register(ClassTable<CliffB>& table);

private:
    void CleanUp();
};

} // namespace game
