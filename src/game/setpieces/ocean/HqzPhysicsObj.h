#pragma once

#include "game/player/attacks/HitInfo.h"

namespace engine {} // namespace engine

namespace game {

/// A crate or prop of the sea front that bursts into pieces at the first hit or blast, paying the player who broke it.
class HqzPhysicsObj : public Component {
public:
    ENGINE_NESTED_ENUM(PhysType, NoLaunchForce, LaunchForce);

    static constexpr int Score = 20;

    PhysType PhysicsType = PhysType::NoLaunchForce;
    Asset<Template> brokenPrefab; ///< its root carries the pieces' body, and answers "OnCreate"
    bool Destroyed = false;

    void OnHit(const HitInfo& hit);

    static void Register(ClassTable<HqzPhysicsObj>& table);

private:
    void Launch(SceneObject& pieces, const HitInfo& hit) const;
};

} // namespace game
