/*
 * Switches the source camera by the screen's distance from the main camera in each late frame,
 * then passes the camera's texture to the screen's renderer when it has changed.
 */
#include "game/effects/character/TrailMonitor.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"

namespace game {

ENGINE_REGISTER(TrailMonitor);

void TrailMonitor::Register(ClassTable<TrailMonitor>& table) {
    table.Field("Source", &TrailMonitor::Source);
    table.Field("SeenWithin", &TrailMonitor::SeenWithin);
}

void TrailMonitor::OnStarted() { Screen = GetComponent<engine::Renderer>(); }

// The camera may make its picture only as it starts, after this screen.
void TrailMonitor::LateFrameTick() {
    if (!Screen || !Source) return;
    const Ref<Camera> eye = Camera::Main();
    // Without a main camera the source is switched off too.
    Source->SetEnabled(eye && Distance(eye->Position(), Position()) < SeenWithin);
    // Shown is only compared, never read through. It starts null, so nothing is set until the
    // camera has a target.
    if (Source->Target.Get() == Shown) return;
    Shown = Source->Target.Get();
    Screen->Properties().SetTexture("_MainTex", Asset<Texture>(Source->Target));
}

} // namespace game
