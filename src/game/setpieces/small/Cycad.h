#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {} // namespace engine

namespace game {

/// A spiky plant that hurts the high-speed lead when he runs into it at full tilt. Everyone else brushes past.
class Cycad : public ObjectBase {
public:
    static constexpr float HurtingSpeed = 30; ///< units per second

    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<Cycad>& table) { table.Base<ObjectBase>(); }
};

} // namespace game
