#pragma once

#include "game/Engine.h"

namespace game {

/// Keeps debris and props from getting in the way of its object, such as a moving set piece.
class ColliderObjectsManager : public Component {
public:
    bool IgnoreBrokenObjOnCollision = false;
    bool IgnorePhysicsObjOnCollision = false;
    bool DestroyPhysicsObjOnCollision = false; ///< hits the props that can break

    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<ColliderObjectsManager>& table);
};

} // namespace game
