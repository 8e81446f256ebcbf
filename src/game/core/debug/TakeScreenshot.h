#pragma once

#include "engine/input/Key.h"
#include "engine/render/Camera.h"
#include "game/Engine.h"

namespace game {

/// Writes what its cameras see to the next free "screenshot<N>.png" on the desktop when a key is pressed.
class TakeScreenshot : public Component {
public:
    List<Ref<Camera>> Cameras; ///< the file ends up with the last one's picture
    Vector2 Resolution;        ///< pixels; 1920 x 1080 when left at zero
    engine::Key Key = Key::F9;
    int ScreenshotCount = 0; ///< the last number used

    static void TakeScreenShot(const List<Ref<Camera>>& cameras, PixelSize size, const std::filesystem::path& file);

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<TakeScreenshot>& table);

private:
    std::filesystem::path NextFreeFile();
};

} // namespace game
