#pragma once

#include "game/Engine.h"

namespace game {

class PlayerBase;

/// The base of every stage object: gimmicks, hazards, pickups, set pieces and enemies.
class ObjectBase : public Component {
public:
    /// The character on that very object, or none. Parents and children are not searched.
    static Ref<PlayerBase> GetPlayer(const Collider& collider);
    static Ref<PlayerBase> GetPlayer(Ref<SceneObject> object);

    /// The same, but none for a character that is dead.
    static Ref<PlayerBase> GetLivingPlayer(const Collider& collider);

    static void Register(ClassTable<ObjectBase>&) {}
};

} // namespace game
