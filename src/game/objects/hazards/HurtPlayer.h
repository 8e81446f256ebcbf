#pragma once

#include "game/objects/ObjectBase.h"

namespace game {

/// A volume or a solid that hurts the player for as long as they touch.
class HurtPlayer : public ObjectBase {
public:
    /// In the order of `HurtKind`.
    ENGINE_NESTED_ENUM(Type, Enemy, Projectile, Object)

    Type hurtType = Type::Enemy;
    bool OnCollision = false;   ///< a solid, not a volume
    bool OnlyMachSpeed = false; ///< spares all but the high-speed character

    void OnVolumeStay(Collider& other) override;
    void OnContactStay(const Contact& contact) override;
    static void Register(ClassTable<HurtPlayer>& table);

private:
    void Hurt(const Collider& other) const;
};

} // namespace game
