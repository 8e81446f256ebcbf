/*
 * Funnels six physics hooks into `Meet`, which filters them by source and tag, and then into
 * `Carry`, which acts on the kind of touch. The overloads of `Attach` and `Detach` let one
 * template serve players and followers alike. Stay does the steady work: it picks up a rider who
 * landed after the enter hook, and lets go of one who no longer stands here.
 */
#include "engine/Physics.h"
#include "game/characters/followers/AmigoAI.h"
#include "game/objects/ObjectBase.h"
#include "game/player/PlayerBase.h"

namespace game {

/// Carries a player, or a follower, who stands on a platform, by making the platform their parent.
class PlayerParenter : public ObjectBase {
public:
    // Both flags start off, so a platform carries nobody until at least one is set.
    bool UseTrigger = false;   ///< heeds volume hooks
    bool UseCollision = false; ///< heeds contacts

    void OnVolumeEnter(Collider& other) override { Meet(UseTrigger, other, Touch::Enter); }
    void OnVolumeStay(Collider& other) override { Meet(UseTrigger, other, Touch::Stay); }
    void OnVolumeExit(Collider& other) override { Meet(UseTrigger, other, Touch::Exit); }
    void OnContactEnter(const Contact& contact) override { Meet(UseCollision, contact.Other, Touch::Enter); }
    void OnContactStay(const Contact& contact) override { Meet(UseCollision, contact.Other, Touch::Stay); }
    void OnContactExit(const Contact& contact) override { Meet(UseCollision, contact.Other, Touch::Exit); }

    static void Register(ClassTable<PlayerParenter>& table) {
        table.Base<ObjectBase>();
        table.Field("UseTrigger", &PlayerParenter::UseTrigger);
        table.Field("UseCollision", &PlayerParenter::UseCollision);
    }

private:
    enum class Touch { Enter, Stay, Exit };

    static void Attach(PlayerBase& rider, Ref<SceneObject> platform) { rider.ParentPlayer(platform); }
    static void Detach(PlayerBase& rider, Ref<SceneObject> platform) { rider.UnparentPlayer(platform); }
    static void Attach(AmigoAIBase& rider, Ref<SceneObject> platform) { rider.ParentAmigo(platform); }
    static void Detach(AmigoAIBase& rider, Ref<SceneObject> platform) { rider.UnparentAmigo(platform); }

    void Meet(bool isHeeded, const Collider& other, Touch touch) const {
        // An unheeded source is ignored altogether, exits included. Clearing a flag while someone
        // is carried therefore also silences the release from that source.
        if (!isHeeded) return;
        const Name tag = other.Object().Tag();
        if (tag == "Player") {
            if (const auto player = GetPlayer(other)) Carry(*player, touch);
        } else if (tag == "Amigo") {
            if (const auto follower = other.GetComponent<AmigoAIBase>()) Carry(*follower, touch);
        }
    }

    /// A rider whom another platform holds is left to it.
    template <class Rider> void Carry(Rider& rider, Touch touch) const {
        const Ref<SceneObject> platform = Object();
        switch (touch) {
        case Touch::Enter:
            // Being grounded is enough here, whatever the ground is. Someone who walks into the
            // volume on the floor beside the platform is attached, and the next heeded stay
            // detaches them.
            if (rider.IsGrounded()) Attach(rider, platform);
            break;
        case Touch::Stay: {
            const bool standsHere = rider.IsGrounded() && rider.RaycastHit.Object() == platform;
            // Only a rider without a parent is attached, which avoids doing it again at each stay
            // and leaves alone one whom something else holds.
            if (!standsHere) Detach(rider, platform);
            else if (!rider.Object().Parent()) Attach(rider, platform);
            break;
        }
        case Touch::Exit: Detach(rider, platform); break;
        }
    }
};

ENGINE_REGISTER(PlayerParenter);

} // namespace game
