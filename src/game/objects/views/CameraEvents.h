#pragma once

#include "game/objects/ObjectBase.h"
#include "game/player/camera/CameraParameters.h"

namespace game {

/// A volume that gives the camera a scripted view while the player is inside. It relies on exits, so it must not lie
/// on the layer "TriggerCollider".
class CameraEvents : public ObjectBase {
public:
    CameraRequest cameraParameters = std::make_shared<CameraParameters>();
    bool DestroyOnExit = false;

    /// Ends the view and removes the volume, if the player is inside.
    void DestroyEvent();

    void OnVolumeEnter(Collider& other) override;
    void OnVolumeStay(Collider& other) override;
    void OnVolumeExit(Collider& other) override;
    static void Register(ClassTable<CameraEvents>& table);

private:
    void TakeCamera(PlayerBase& player);

    Ref<PlayerBase> PlayerDummy; ///< the player inside
    bool IsActive = false;       ///< the request has been made, and nothing has displaced it
};

/// A camera volume whose camera position is marked by an object.
class CameraEventsEC : public CameraEvents {
public:
    Ref<SceneObject> TargetPositionOBJ;

    void OnLoaded() override;
    static void Register(ClassTable<CameraEventsEC>& table);
};

} // namespace game
