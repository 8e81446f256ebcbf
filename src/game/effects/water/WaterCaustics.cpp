/*
 * Steps through the frames by a repeating call that OnStarted sets up under the registered name of
 * NextFrame, which hands each texture to the renderer.
 */
#include "game/effects/water/WaterCaustics.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace game {

ENGINE_REGISTER(WaterCaustics);

void WaterCaustics::Register(ClassTable<WaterCaustics>& table) {
    table.Field("FPS", &WaterCaustics::FPS);
    table.Field("Frames", &WaterCaustics::Frames);
    table.Method("NextFrame", &WaterCaustics::NextFrame);
}

// Without frames or a frame rate there is nothing to show.
void WaterCaustics::OnStarted() {
    Proj = GetComponent<engine::Renderer>();
    if (Frames.empty() || !(FPS > 0)) return;
    NextFrame();
    InvokeRepeating("NextFrame", 1 / FPS, 1 / FPS);
}

void WaterCaustics::NextFrame() {
    if (!Proj || Frames.empty()) return;
    // FrameIndex is public and may start out of range: with 4 frames, 9 becomes 3, and the step
    // below then wraps to 0.
    FrameIndex = Clamp(FrameIndex, 0, static_cast<int>(Frames.size()) - 1);
    Proj->Properties().SetTexture("_MainTex", Frames[static_cast<std::size_t>(FrameIndex)]);
    FrameIndex = (FrameIndex + 1) % static_cast<int>(Frames.size());
}

} // namespace game
