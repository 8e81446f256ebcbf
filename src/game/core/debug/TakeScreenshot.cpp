/*
 * Renders each listed camera to an image file when the chosen key goes down. The running number
 * carries over from one picture to the next, so a search resumes after the last number tried.
 */
#include "game/core/debug/TakeScreenshot.h"

#include "engine/input/Input.h"
#include "engine/platform/DesktopFolder.h"
#include "engine/render/Image.h"
#include "engine/render/Render.h"

namespace game {

ENGINE_REGISTER(TakeScreenshot);

void TakeScreenshot::Register(ClassTable<TakeScreenshot>& table) {
    table.Field("Cameras", &TakeScreenshot::Cameras);
    table.Field("Resolution", &TakeScreenshot::Resolution);
    table.Field("Key", &TakeScreenshot::Key);
    table.Field("ScreenshotCount", &TakeScreenshot::ScreenshotCount);
}

void TakeScreenshot::OnStarted() {
    // The default applies only when both sides are zero.
    if (Resolution == Vector2()) Resolution = {1920, 1080};
}

void TakeScreenshot::FrameTick() {
    if (!Inputs().WentDown(Key)) return;
    TakeScreenShot(Cameras, {TruncateToInt(Resolution.x), TruncateToInt(Resolution.y)}, NextFreeFile());
}

std::filesystem::path TakeScreenshot::NextFreeFile() {
    for (;;) {
        // Counting up before use makes the first name screenshot1.png from a count of 0. Names
        // already taken are logged and passed over, and their numbers are used up.
        auto file = DesktopFolder() / Format("screenshot{}.png", ++ScreenshotCount);
        LogInfo("{}", file.string());
        if (!std::filesystem::exists(file)) return file;
    }
}

void TakeScreenshot::TakeScreenShot(const List<Ref<Camera>>& cameras, PixelSize size,
                                    const std::filesystem::path& file) {
    // All cameras write to the same path, one after another; an empty list writes nothing.
    for (const auto camera : cameras) {
        RenderTexture target(size);
        Render(*camera, target);
        target.ReadPixels().SavePng(file);
    }
}

} // namespace game
