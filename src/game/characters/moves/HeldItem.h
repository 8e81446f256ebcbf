#pragma once

#include "game/Engine.h"

namespace game {

class PlayerBase;

/// Something carried in the hand until it is thrown: a bomb, a gem. The move that holds it calls `Drop` when it ends,
/// so that nothing left in the hand outlives it.
class HeldItem {
public:
    Ref<SceneObject> Item; ///< in the hand, or none

    /// Spawns `item` in the hand, `grip` units behind it along its forward, turned by `turn` from the hand.
    void Take(const Asset<Template>& item, SceneObject& hand, float grip, Quaternion facing,
              Quaternion turn = Quaternion::Identity);

    /// Holds it still at the grip.
    void Keep(const SceneObject& hand, float grip, Quaternion facing) const;

    /// Lets go of it, facing `forward`, with a kick of `impulse`. The hand is empty afterwards.
    Ref<SceneObject> Throw(Vector3 forward, Vector3 impulse);

    /// Lets go of it where it is, without a throw.
    Ref<SceneObject> Release();

    /// Destroys what is still in the hand.
    void Drop();

    bool IsHeld() const { return static_cast<bool>(Item); }
};

/// The aim over the shoulder: the camera looks through the character's eyes, and the HUD shows the crosshair.
namespace FirstPersonAim {

void Begin(PlayerBase& player);
void End(PlayerBase& player);

/// Turns toward the camera's view, by a share of `rate` each step.
void TurnToView(PlayerBase& player, float rate);

} // namespace FirstPersonAim

} // namespace game
