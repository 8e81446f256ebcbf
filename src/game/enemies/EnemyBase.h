#pragma once

#include "game/objects/ObjectBase.h"

namespace game {

/// The base of every enemy.
class EnemyBase : public ObjectBase {
public:
    bool Stuned = false; ///< from a flash until the stun ends

    static void Register(ClassTable<EnemyBase>& table);
};

} // namespace game
