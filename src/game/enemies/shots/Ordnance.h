#pragma once

#include "game/objects/PsiObject.h"

namespace engine {
class RigidBody;
}

namespace game {

/// What missiles and bombs share: they burst once, break things, and can be seized and thrown back at enemies.
/// The harm to the player is done by a volume in the template of the burst.
class Ordnance : public PsiObject {
public:
    Ref<engine::RigidBody> RigidBody;
    Ref<engine::Renderer> Renderer; ///< shows the grab highlight; optional
    Ref<SceneObject> Player;        ///< whom it is meant for. Whoever fires must set it: without one it bursts
    bool Exploded = false;
    bool IsPsychokinesis = false;
    bool PsychoThrown = false;

    virtual void OnPsychokinesis(Ref<SceneObject> holdPoint);
    virtual void OnPsychoThrow(Vector3 velocity);
    virtual void OnReleasePsycho();

    void OnStarted() override { StartTime = Now(); }
    void FrameTick() override;
    static void Register(ClassTable<Ordnance>& table);

protected:
    static constexpr float StrikeSpeed = 25; ///< the push of a hit, in units per second

    /// Bursts, unless it has already.
    void Explode();
    virtual void SpawnBurst() = 0;

    /// Since it was fired, thrown or dropped.
    float Age() const { return Since(StartTime); }

    /// One step of being carried. False when the holder is gone, and it has been dropped.
    bool FollowHolder();

    /// Hits a breakable object along `direction` or, once thrown, an enemy with `thrownForce`.
    void Strike(SceneObject& other, Vector3 direction, Vector3 thrownForce) const;

    /// Hits the enemies that it has got inside, and bursts if there are any.
    void StrikeNearbyEnemies(Vector3 force);

    Ref<SceneObject> PlayerPos;       ///< the hold point
    Ref<SceneObject> PlayerTransform; ///< the holder

private:
    float StartTime = 0;
};

} // namespace game
