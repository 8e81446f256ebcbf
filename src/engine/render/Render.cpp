#include "engine/render/Render.h"

#include "engine/core/Nesting.h"
#include "engine/render/Camera.h"
#include "engine/render/Enabled.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/pipeline/PostChain.h"
#include "engine/render/pipeline/ScenePass.h"

namespace engine {
namespace {

constexpr int DeepestNesting = 8;

struct FrameState {
    std::vector<Ref<Camera>> Cameras; ///< in the order in which they draw
    int Nested = 0;
};

/// The index of the object's next component that treats images; past the last component when there is none.
int NextImageEffect(const SceneObject& object, int index) {
    for (; index < object.ComponentCount(); ++index) {
        const Component& component = object.ComponentAt(index);
        if (component.Class().Has(Hook::Image) && component.IsEnabled() && !component.IsDestroyed()) break;
    }
    return index;
}

void RunImageChain(const SceneObject& object, TemporaryTexture source, RenderTexture& target) {
    for (int index = NextImageEffect(object, 0); index < object.ComponentCount();
         index = NextImageEffect(object, index + 1)) {
        Component& effect = object.ComponentAt(index);
        const TemporaryTexture destination(target.Size());

        // An effect that fails is passed over.
        Guarded(effect, "OnImageRendered", [&] {
            effect.OnImageRendered(*source, *destination);
            source = destination;
        });
    }
    Blit(*source, target);
}

void ListCameras(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    for (Camera& camera : AllEnabled<Camera>()) {
        const auto depthOf = [](const Ref<Camera>& other) { return other->Depth; };
        cameras.emplace(std::ranges::upper_bound(cameras, camera.Depth, {}, depthOf), camera);
    }
}

} // namespace

void Render(const Camera& camera, RenderTexture& target) {
    if (!GlContext::Exists()) return;
    const Nesting nesting(Service<FrameState>().Nested, DeepestNesting, "cameras draw one another without end");
    const SceneObject& object = camera.Object();
    const bool hasEffects = NextImageEffect(object, 0) < object.ComponentCount();
    if (target.Format() == TargetFormat::Depth || (target.Format() == TargetFormat::ColorAndDepth && !hasEffects)) {
        return Service<ScenePass>().Draw(camera, target);
    }

    const TemporaryTexture scene(target.Size(), TargetFormat::ColorAndDepth);
    if (camera.Clear == ClearMode::Depth || camera.Clear == ClearMode::Nothing) {
        scene->Clear(Color::Black);
        Blit(target, *scene);
    }
    Service<ScenePass>().Draw(camera, *scene);
    RunImageChain(object, scene, target);
}

void DrawCameras(RenderTexture& output) {
    if (!GlContext::Exists()) return;
    Service<DrawStats>() = {};
    std::vector<Ref<Camera>>& cameras = Service<FrameState>().Cameras;
    ListCameras(cameras);

    const TemporaryTexture screen(Service<Screen>().Size(), TargetFormat::ColorAndDepth);
    bool isDrawn = false;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera) continue;
        const Asset<RenderTexture> target = camera->Target;
        const bool isFirstOnScreen = !target && !std::exchange(isDrawn, true);
        if (isFirstOnScreen && camera->Clear >= ClearMode::Depth) screen->Clear(Color::Black);
        Render(*camera, target ? *target : *screen);
    }
    if (isDrawn) Service<PostChain>().Run(*screen, output);
    else output.Clear(Color::Black);
}

} // namespace engine
