#pragma once

#include "game/Engine.h"

namespace game {

struct HitInfo;

/// Passes the contacts and hits of a child collider on to the object that owns the behaviour.
/// The start of a solid contact is always passed on; each flag adds one more event.
class ReturnCollisionMessage : public Component {
public:
    Ref<SceneObject> RedirectTo;
    bool CollisionStay = false;
    bool CollisionExit = false;
    bool Trigger = false;
    bool TriggerStay = false;
    bool TriggerExit = false;
    bool ReturnOnHit = false;
    bool ReturnOnExplosion = false; ///< an explosion arrives as a plain hit

    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnVolumeEnter(Collider& other) override;
    void OnVolumeStay(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    void OnHit(const HitInfo& hit);
    void OnExplosion(const HitInfo& hit);

    static void Register(ClassTable<ReturnCollisionMessage>& table);

private:
    void Relay(Name message, const Argument& argument) const;
};

} // namespace game
