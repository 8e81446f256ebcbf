#include "engine/Physics.h"
#include "game/enemies/EnemyBase.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"
#include "game/player/attacks/HitInfo.h"

namespace game {

/// As a trigger it kills the player. As a solid it wrecks the enemies that touch it.
class DeathMesh : public ObjectBase {
public:
    /// In the order of `DeathKind`.
    ENGINE_NESTED_ENUM(Type, Normal, Fall, Drown)

    Type DeathType = Type::Normal;

    void OnVolumeEnter(Collider& other) override {
        const auto player = GetPlayer(other);
        if (player && player->GetState() != "Orca") player->OnDeathEnter(static_cast<int>(DeathType));
    }

    void OnContactEnter(const Contact& contact) override {
        SceneObject& other = contact.OtherObject();
        if (other.Root().GetComponentInChildren<EnemyBase>())
            other.Send("OnHit", HitInfo{Object(), {}, HitInfo::FatalDamage});
    }

    static void Register(ClassTable<DeathMesh>& table) {
        table.Base<ObjectBase>();
        table.Field("DeathType", &DeathMesh::DeathType);
    }
};

ENGINE_REGISTER(DeathMesh);

} // namespace game
