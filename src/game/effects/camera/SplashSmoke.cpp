/*
 * Drifts three smoke layers across the camera's picture. Timers pick a new random direction for
 * each layer, the tick turns a smoothed direction toward it and adds it to the layer's offset, and
 * rendering hands the offsets to the material. Decalog decides at start, from the lens effects
 * option, whether the main camera's smoke runs at all.
 */
#include "game/effects/camera/SplashSmoke.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/core/options/Settings.h"

namespace game {
namespace {

/// The smoke is found at this fraction of the picture's size, for it changes slowly across it.
constexpr int SmokeDivisor = 4;

Vector2 RandomDirection() {
    const Vector2 direction{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)};
    // A vector of almost no length cannot be normalised, so it becomes {1, 0}; callers can count
    // on unit length.
    return Length(direction) > 1e-6f ? Normalized(direction) : Vector2{1, 0};
}

} // namespace

ENGINE_REGISTER(SplashSmoke);
ENGINE_REGISTER(Decalog);

void SplashSmoke::Register(ClassTable<SplashSmoke>& table) {
    table.Field("material", &SplashSmoke::material);
    // The timers in OnStarted call these methods by name, so the texts in both places must match.
    table.Method("UpdateDirectionA", &SplashSmoke::UpdateDirectionA);
    table.Method("UpdateDirectionB", &SplashSmoke::UpdateDirectionB);
    table.Method("UpdateDirectionC", &SplashSmoke::UpdateDirectionC);
}

void SplashSmoke::UpdateDirectionA() { dirA = RandomDirection(); }
void SplashSmoke::UpdateDirectionB() { dirB = RandomDirection(); }
void SplashSmoke::UpdateDirectionC() { dirC = RandomDirection(); }

void SplashSmoke::OnStarted() {
    if (!material) return;
    InvokeRepeating("UpdateDirectionA", 0, 0.5f);
    InvokeRepeating("UpdateDirectionB", 0, 1.5f);
    InvokeRepeating("UpdateDirectionC", 0, 1);
}

void SplashSmoke::FrameTick() {
    const float t = Clamp01(DeltaTime());
    const auto smooth = [&](Vector2& smoothed, Vector2 target) {
        smoothed = Lerp(smoothed, target, t);
        // Blending two unit vectors gives a shorter one, which would slow the drift, so the length
        // is restored. Opposite directions can meet near zero, where there is nothing to
        // normalise.
        if (Length(smoothed) > 1e-6f) smoothed = Normalized(smoothed);
    };
    smooth(dirSlerpA, dirA);
    smooth(dirSlerpB, dirB);
    smooth(dirSlerpC, dirC);
    // With unit directions the factor is the layer's speed: A moves 0.25 per second, five times as
    // fast as C.
    offsetA += dirSlerpA * (0.25f * DeltaTime());
    offsetB += dirSlerpB * (0.15f * DeltaTime());
    offsetC += dirSlerpC * (0.05f * DeltaTime());
}

void SplashSmoke::OnImageRendered(RenderTexture& source, RenderTexture& destination) {
    if (!material) return Blit(source, destination);
    material->SetVector("_UVOffsetA", {offsetA.x, offsetA.y});
    material->SetVector("_UVOffsetB", {offsetB.x, offsetB.y});
    material->SetVector("_UVOffsetC", {offsetC.x, offsetC.y});
    // A picture of 1920 x 1080 gets smoke of 480 x 270, which pass 0 fills and pass 1 combines
    // with the full-size source.
    const TemporaryTexture smoke(source.Size() / SmokeDivisor);
    Blit(source, *smoke, *material, 0);
    material->SetTexture("_SmokeTex", smoke.AsAsset());
    Blit(source, destination, *material, 1);
    // The temporary texture ends with this scope, so the material must let go of it first.
    material->SetTexture("_SmokeTex", nullptr);
}

void Decalog::OnStarted() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    if (const auto smoke = camera->Object().GetComponent<SplashSmoke>()) {
        smoke->SetEnabled(Settings::Options().CameraLensFX == 1);
    }
}

} // namespace game
