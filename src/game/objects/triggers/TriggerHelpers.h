#pragma once

#include "game/objects/ObjectBase.h"

// Volumes that switch something when the player walks in, without a stage event.

namespace game {

/// Switches one object on and another off, for the lead and its metal double only.
class OnTrigger : public ObjectBase {
public:
    Ref<SceneObject> ObjectEnable;
    Ref<SceneObject> ObjectDisable;
    bool disable = false; ///< after `time`, `ObjectEnable` and this volume are switched off
    float time = 0;       ///< seconds

    void DisableAfterTime();

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<OnTrigger>& table);
};

/// Switches an object on, at once and for good.
class EnableAfterTime : public ObjectBase {
public:
    Ref<SceneObject> Object;

    void OnVolumeEnter(Collider& other) override;
    static void Register(ClassTable<EnableAfterTime>& table);
};

/// Lets the player through a mesh while inside the volume.
class IgnoreCollision : public ObjectBase {
public:
    Ref<Collider> MeshCollider;

    void OnVolumeEnter(Collider& other) override { SetSolid(other, false); }
    void OnVolumeExit(Collider& other) override { SetSolid(other, true); }
    static void Register(ClassTable<IgnoreCollision>& table);

private:
    void SetSolid(const Collider& visitor, bool solid) const;
};

} // namespace game
