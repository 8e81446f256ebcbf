#pragma once

#include "game/Engine.h"

namespace engine {
class RigidBody;
}

namespace game {

class TimedBomb;

/// A bomb that an enemy holds at a hand point. It is inert while held: its fuse starts when it is let go, and an
/// enemy that is interrupted bursts it harmlessly, so that a held bomb never outlives the attack that made it.
class CarriedBomb {
public:
    /// Makes a bomb at the hand, meant for `target`. An old one is burst first.
    void Take(const Asset<Template>& bomb, const SceneObject& hand, Ref<SceneObject> target);

    /// Keeps it at the hand, still. Call it in every step that it is held.
    void Hold(const SceneObject& hand) const;

    /// Lets it go with its fuse lit, clear of the thrower's colliders. None when nothing is held.
    Ref<engine::RigidBody> Release(SceneObject& thrower);

    /// Bursts it where it is, hurting nobody.
    void Destroy();

    bool IsHeld() const { return static_cast<bool>(Bomb); }
    const Ref<SceneObject>& Object() const { return Bomb; }

private:
    Ref<SceneObject> Bomb;
};

} // namespace game
