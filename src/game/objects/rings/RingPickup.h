#pragma once

#include "game/objects/ObjectBase.h"

namespace engine {
class AudioSource;
}

namespace game {

/// What placed and lost rings share: how they look and sound when they are picked up.
class RingPickup : public ObjectBase {
public:
    Ref<SceneObject> Mesh;
    Asset<Template> RingFX; ///< made only at the pickup, which keeps the hundreds of waiting rings small
    Ref<AudioSource> Audio; ///< of that effect, which starts it by itself
    bool Collected = false;

    static void Register(ClassTable<RingPickup>& table);

protected:
    /// Swaps the model for the effect, and removes the ring once that has played.
    /// `pitchLow` flips at each pickup, so that a row of rings does not drone.
    void ShowPickup(bool& pitchLow);
};

} // namespace game
