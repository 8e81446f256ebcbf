#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Engine.h"

namespace game {

/// Scatters lost rings in a fan, once, when its object is hit or blown up.
class DropItems : public Component {
public:
    static constexpr int LostRings = 3; ///< the only kind of item that can be dropped

    int DropRate = 0; ///< how many
    int ItemType = LostRings;
    bool Collected = false;

    void OnCollect() {
        if (!std::exchange(Collected, true)) CreateObjects(DropRate);
    }

    void CreateObjects(int rate) {
        float angle = Random().Range(0.0f, 360.0f);
        for (int index = 0; index < rate; ++index) {
            angle += 360 / static_cast<float>(rate);
            const auto item = LoadObject(ItemType);
            if (!item) return;
            // They start inside the dropper, which would hold them back or throw them down.
            IgnoreCollisions(*item, Object());
            const Vector3 outward = AngleAxis(angle, Vector3::Up) * Vector3::Forward * SpreadSpeed;
            item->GetComponent<RigidBody>()->SetVelocity(outward.WithY(Random().Range(LeastToss, MostToss)));
        }
    }

    Ref<SceneObject> LoadObject(int type) const {
        if (type != LostRings) return nullptr;
        return Instantiate(Load<Template>("DefaultPrefabs/Objects/Common/LostRing"), Position(), Rotation());
    }

    static void Register(ClassTable<DropItems>& table) {
        table.Field("DropRate", &DropItems::DropRate);
        table.Field("ItemType", &DropItems::ItemType);
        table.ReadOnly("Collected", &DropItems::Collected);
        for (const Name cause : {"OnHit", "OnExplosion", "OnCollect"}) table.Method(cause, &DropItems::OnCollect);
    }

private:
    // Units per second.
    static constexpr float SpreadSpeed = 3;
    static constexpr float LeastToss = 5;
    static constexpr float MostToss = 10;
};

ENGINE_REGISTER(DropItems);

} // namespace game
