#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerArea.h"
#include "engine/input/InputChange.h"
#include "engine/scene/System.h"

namespace engine {

/// Keeps the screen's canvases fitted to it, and hands each finger to the area that it landed on.
class CanvasSystem final : public System {
public:
    CanvasSystem();

    /// The enabled screen canvases, from the bottom one up. The view holds until the next call.
    std::span<Canvas* const> ScreenCanvases();

    /// Takes its fingers away from an area. They press nothing else until they have lifted.
    void Release(PointerArea& area);

    int Order() const override { return -90; }
    void BeginFrame() override;
    void AfterLateTick() override { FitScreen(); }

private:
    struct Finger {
        bool IsDown = false;
        Ref<PointerArea> Owner;
    };

    void FitScreen();
    void Handle(const TouchChange& touch);
    void Release(int finger);
    Ref<PointerArea> AreaAt(Vector3 pixel);

    std::vector<Canvas*> Sorted;
    std::array<Finger, FingerCount> Fingers;
};

} // namespace engine
