#pragma once

#include "game/objects/props/LooseProp.h"

namespace game {

/// A crate, a barrel or the like. With a template of pieces it can break, and may then blast what is around it.
class PhysicsObj : public LooseProp {
public:
    ENGINE_NESTED_ENUM(Type, Physics, Explosive, Flash)

    int Score = 0;                ///< for the player who breaks it
    Asset<Template> brokenPrefab; ///< without one it never breaks
    LayerMask layerMask;          ///< what its blast reaches
    Type objectType = Type::Physics;
    bool UseHealth = false;
    int Health = 0; ///< hits that it takes before the one that breaks it
    bool DestroyOnCollision = false;
    float SpeedToDestroy = 0; ///< the relative speed above which a contact counts as a hit

    bool Destroyed = false;
    bool IsUpheave = false; ///< ridden, and so proof against hits

    void OnHit(const HitInfo& hit) override { TakeHit(hit.player, hit); }
    void OnExplosion(const HitInfo& blast) override { TakeHit(blast.player, BlastAsHit(blast, Position())); }

    /// Counts as a hit on one that can break.
    void OnEventSignal();

    /// Comes in every step of a ride; the `force` is the velocity to take.
    void OnUpheave(const HitInfo& ride);
    void OnUpheaveRelease();

    void FrameTick() override;
    void OnDestroyed() override;
    void OnContactEnter(const Contact& contact) override;
    static void Register(ClassTable<PhysicsObj>& table);

private:
    Ref<SceneObject> HolderOf(SceneObject& holdPoint) const override { return holdPoint.Root(); }
    void TakeHit(Ref<SceneObject> culprit, const HitInfo& hit);
    void Break(Ref<SceneObject> culprit, const HitInfo& hit);
    void OnExplode(const HitInfo& blast) const;
    void StrikeInFlight(SceneObject& other);

    int HP = 0; ///< hits taken
};

} // namespace game
