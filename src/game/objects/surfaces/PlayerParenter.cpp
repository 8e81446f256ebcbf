#include "engine/Physics.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"

namespace game {

/// Carries a player who stands on a platform, by making the platform their parent.
class PlayerParenter : public ObjectBase {
public:
    bool UseTrigger = false;   ///< heeds volume hooks
    bool UseCollision = false; ///< heeds contacts

    void OnVolumeEnter(Collider& other) override { Enter(RiderIf(UseTrigger, other)); }
    void OnVolumeStay(Collider& other) override { Stay(RiderIf(UseTrigger, other)); }
    void OnVolumeExit(Collider& other) override { Exit(RiderIf(UseTrigger, other)); }
    void OnContactEnter(const Contact& contact) override { Enter(RiderIf(UseCollision, contact.Other)); }
    void OnContactStay(const Contact& contact) override { Stay(RiderIf(UseCollision, contact.Other)); }
    void OnContactExit(const Contact& contact) override { Exit(RiderIf(UseCollision, contact.Other)); }

    static void Register(ClassTable<PlayerParenter>& table) {
        table.Base<ObjectBase>();
        table.Field("UseTrigger", &PlayerParenter::UseTrigger);
        table.Field("UseCollision", &PlayerParenter::UseCollision);
    }

private:
    static Ref<PlayerBase> RiderIf(bool isHeeded, const Collider& other) {
        return isHeeded && other.Object().Tag() == "Player" ? GetPlayer(other) : nullptr;
    }

    void Enter(Ref<PlayerBase> rider) const {
        if (rider && rider->IsGrounded()) rider->ParentPlayer(Object());
    }

    /// A rider whom another platform holds is left to it.
    void Stay(Ref<PlayerBase> rider) const {
        if (!rider) return;
        const bool standsHere = rider->IsGrounded() && rider->RaycastHit.Object() == Ref<SceneObject>(Object());
        if (!standsHere) rider->UnparentPlayer(Object());
        else if (!rider->Object().Parent()) rider->ParentPlayer(Object());
    }

    void Exit(Ref<PlayerBase> rider) const {
        if (rider) rider->UnparentPlayer(Object());
    }
};

ENGINE_REGISTER(PlayerParenter);

} // namespace game
