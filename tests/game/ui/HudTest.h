#pragma once

#include "engine/canvas/CanvasImage.h"
#include "engine/canvas/CanvasText.h"
#include "game/core/options/Settings.h"
#include "game/ui/UI.h"
#include "tests/support/PlayTest.h"

namespace game {

/// A stage, and a way to read what its HUD shows.
class HudTest : public PlayTest {
public:
    static UI& Hud() { return *FindComponent<UI>(); }

    /// The digits that show below an object, from left to right.
    static std::string Digits(std::string_view path) {
        auto images = FindObject(path)->GetComponentsInChildren<CanvasImage>();
        std::ranges::sort(images, {}, [](const auto& image) { return image->Position().x; });
        std::string digits;
        for (const auto& image : images) {
            if (image->IsEnabled()) digits += image->Sprite->SpriteName;
        }
        return digits;
    }
};

} // namespace game
