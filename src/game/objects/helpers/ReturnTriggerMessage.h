#pragma once

#include "game/Engine.h"

namespace game {

struct HitInfo;

/// Passes the attack messages that reach a child volume on to the object that owns the behaviour.
class ReturnTriggerMessage : public Component {
public:
    Ref<SceneObject> ReturnTo;
    bool Stun = false; ///< marks a weak point: a hit arrives as "StunEnemy", with this object's name

    void OnHit(const HitInfo& hit);
    void OnFlash();
    void OnHitDestroy(const HitInfo& hit);
    void OnPsychoShock(Ref<SceneObject> sender);
    void OnAttract(Ref<SceneObject> sender);
    void SetChainProperties(int context);

    static void Register(ClassTable<ReturnTriggerMessage>& table);

private:
    void Relay(Name message, const Argument& argument = {}, Receiver receiver = Receiver::Optional) const;
};

} // namespace game
