#pragma once

#include "engine/render/Material.h"
#include "game/Engine.h"

namespace game {

/// Smoke that drifts over the picture in three layers.
class SplashSmoke : public Component {
public:
    Asset<engine::Material> material;
    Vector2 offsetA, offsetB, offsetC, dirA, dirB, dirC, dirSlerpA, dirSlerpB, dirSlerpC;

    void UpdateDirectionA();
    void UpdateDirectionB();
    void UpdateDirectionC();
    void OnStarted() override;
    void FrameTick() override;
    void OnImageRendered(RenderTexture& source, RenderTexture& destination) override;
    static void Register(ClassTable<SplashSmoke>& table);
};

/// Switches the main camera's splash smoke by the option for lens effects.
class Decalog : public Component {
public:
    void OnStarted() override;
    static void Register(ClassTable<Decalog>&) {}
};

} // namespace game
