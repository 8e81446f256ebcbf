#pragma once

#include "game/objects/ObjectBase.h"

namespace game {

/// A volume that takes one ring after another from a character inside it.
class RingDrain : public ObjectBase {
public:
    ENGINE_NESTED_ENUM(Type, FromToPlayer, Random)

    Type DrainType = Type::FromToPlayer; ///< which way the rings fly off

    void OnVolumeStay(Collider& other) override;

    static void Register(ClassTable<RingDrain>& table);
};

} // namespace game
