#include "engine/Physics.h"
#include "game/enemies/EnemyBase.h"
#include "game/player/attacks/HitInfo.h"

namespace game {

/// A volume or a solid that hits the enemies that come to touch it.
class HurtEnemy : public Component {
public:
    bool OnCollision = false; ///< a solid, not a volume

    void OnVolumeEnter(Collider& other) override {
        if (!OnCollision) Hit(other.Object());
    }
    void OnContactEnter(const Contact& contact) override {
        if (OnCollision) Hit(contact.Other.Object());
    }
    static void Register(ClassTable<HurtEnemy>& table) { table.Field("OnCollision", &HurtEnemy::OnCollision); }

private:
    void Hit(SceneObject& target) const {
        if (target.GetComponent<EnemyBase>())
            target.Send("OnHit", HitInfo{Object(), Vector3::Zero, HitInfo::FatalDamage});
    }
};

ENGINE_REGISTER(HurtEnemy);

} // namespace game
