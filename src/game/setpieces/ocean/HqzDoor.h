#pragma once

#include "game/Engine.h"

namespace engine {
class Animator;
} // namespace engine

namespace game {

/// A sea gate that stands open or shut from the start, and swings shut on "GateClose" when it heeds signals.
class HqzDoor : public Component {
public:
    ENGINE_NESTED_ENUM(Content, Closed, Open);

    bool Signal = false; ///< obeys "GateClose"
    Content Mode = Content::Closed;
    Ref<engine::Animator> Animator;

    void GateClose();

    void OnStarted() override;
    static void Register(ClassTable<HqzDoor>& table);
};

} // namespace game
