#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class Cloth;
}

namespace game {

/// Lets the lead brush a cloth aside: when started, the lead's capsule becomes the one collider of the cloth.
/// Without the lead in the section, the cloth keeps the colliders that its template gives.
class ClothCollision : public ObjectBase {
public:
    Ref<Cloth> VineCloth;

    void OnStarted() override;
    static void Register(ClassTable<ClothCollision>& table);
};

} // namespace game
