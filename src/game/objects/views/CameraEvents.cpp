/*
 * Requests a camera view for a player inside the volume and withdraws it on exit. Entry makes the
 * request through TakeCamera, and OnVolumeStay makes it again if a camera event has displaced it.
 * The same `cameraParameters` object is passed when setting and when withdrawing the view.
 */
#include "game/objects/views/CameraEvents.h"

#include "game/player/PlayerBase.h"
#include "game/player/camera/PlayerCamera.h"

namespace game {

ENGINE_REGISTER(CameraEvents);

void CameraEvents::Register(ClassTable<CameraEvents>& table) {
    table.Base<ObjectBase>();
    table.Field("cameraParameters", &CameraEvents::cameraParameters);
    table.Field("DestroyOnExit", &CameraEvents::DestroyOnExit);
    table.ReadOnly("IsActive", &CameraEvents::IsActive);
    table.Method("DestroyEvent", &CameraEvents::DestroyEvent);
}

void CameraEvents::OnVolumeEnter(Collider& other) {
    if (const auto player = GetPlayer(other)) TakeCamera(*player);
}

void CameraEvents::OnVolumeStay(Collider& other) {
    const auto player = GetPlayer(other);
    if (!player) return;
    // While the camera is on an event, the flag is only lowered. The first stay step after the
    // event ends then finds it false and takes the camera back.
    if (player->Camera->IsOnEvent) IsActive = false;
    else if (!IsActive) TakeCamera(*player);
}

void CameraEvents::OnVolumeExit(Collider& other) {
    const auto player = GetPlayer(other);
    if (!player) return;
    // With the player forgotten, a later DestroyEvent does nothing.
    PlayerDummy = nullptr;
    IsActive = false;
    player->DestroyCameraParams(cameraParameters);
    if (DestroyOnExit) Destroy(Object());
}

void CameraEvents::DestroyEvent() {
    if (!PlayerDummy) return;
    PlayerDummy->DestroyCameraParams(cameraParameters);
    Destroy(Object());
}

void CameraEvents::TakeCamera(PlayerBase& player) {
    PlayerDummy = player;
    IsActive = true;
    player.SetCameraParams(cameraParameters);
}

ENGINE_REGISTER(CameraEventsEC);

void CameraEventsEC::Register(ClassTable<CameraEventsEC>& table) {
    table.Base<CameraEvents>();
    table.Field("TargetPositionOBJ", &CameraEventsEC::TargetPositionOBJ);
    table.ReadOnly("SetXYZ", [](const CameraEventsEC& volume) { return static_cast<bool>(volume.TargetPositionOBJ); });
}

void CameraEventsEC::OnLoaded() {
    // The marker's position is read once, on loading, so moving the marker afterwards does not
    // move the view.
    if (TargetPositionOBJ) cameraParameters->Position = TargetPositionOBJ->Position();
}

} // namespace game
