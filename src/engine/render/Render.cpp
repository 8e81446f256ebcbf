#include "engine/render/Render.h"

#include "engine/core/Nesting.h"
#include "engine/render/Camera.h"
#include "engine/render/Enabled.h"
#include "engine/render/PassTimes.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/pipeline/PostChain.h"
#include "engine/render/pipeline/ScenePass.h"
#include "engine/scene/Objects.h"

namespace engine {
namespace {

constexpr int DeepestNesting = 8;

struct FrameState {
    std::vector<Ref<Camera>> Cameras; ///< in the order in which they draw
    int Nested = 0;
    const RenderTexture* Screen = nullptr; ///< what the cameras on screen draw into, while a frame is drawn
    /// By nesting, so that a frame allocates nothing. There is a list for every depth from the start: a camera
    /// that a listener draws would otherwise grow this while the outer list is being walked, and move it.
    std::vector<std::vector<Ref<Component>>> Listeners = std::vector<std::vector<Ref<Component>>>(DeepestNesting);
};

/// Tells the renderers that the camera sees, and that want to know, that it is about to draw them.
void NotifyRenderers(const Camera& camera, PixelSize size) {
    FrameState& state = Service<FrameState>();
    std::vector<Ref<Component>>& listeners = state.Listeners[static_cast<std::size_t>(state.Nested - 1)];
    listeners.clear();
    std::optional<View> view;
    for (const Renderer& renderer : AllEnabled<Renderer>()) {
        const SceneObject& object = renderer.Object();
        if (!object.ListensForDrawing() || !camera.CullingMask.Contains(object.GetLayer())) continue;
        if (!view) view.emplace(camera, size);
        if (!view->Volume.Touches(renderer.WorldBounds())) continue;
        for (int index = 0; index < object.ComponentCount(); ++index) {
            Component& component = object.ComponentAt(index);
            if (component.Class().Has(Hook::WillRender) && component.IsEnabled()) listeners.emplace_back(component);
        }
    }
    for (const Ref<Component>& listener : listeners) {
        if (listener && listener->IsEnabled() && !listener->IsDestroyed()) {
            Guarded(*listener, "OnWillRender", [&] { listener->OnWillRender(camera); });
        }
    }
    listeners.clear();
}

/// The index of the object's next component that treats images; past the last component when there is none.
int NextImageEffect(const SceneObject& object, int index) {
    for (; index < object.ComponentCount(); ++index) {
        const Component& component = object.ComponentAt(index);
        if (component.Class().Has(Hook::Image) && component.IsEnabled() && !component.IsDestroyed()) break;
    }
    return index;
}

// The last effect draws into the target itself, so that one which leaves its destination alone leaves the target as
// it was; the others draw into cleared temporary textures, which keep the scene's depth for an effect that draws
// against it.
void RunImageChain(const SceneObject& object, TemporaryTexture source, RenderTexture& target) {
    bool isInTarget = false;
    for (int index = NextImageEffect(object, 0); index < object.ComponentCount();) {
        Component& effect = object.ComponentAt(index);
        index = NextImageEffect(object, index + 1);
        const bool isLast = index >= object.ComponentCount();
        std::optional<TemporaryTexture> destination;
        if (!isLast) {
            destination.emplace(target.Size(), source->Format());
            (*destination)->Clear(Color::Clear);
            (*destination)->CopyDepthFrom(*source);
        }
        RenderTexture& drawn = isLast ? target : **destination;

        // An effect that fails is passed over.
        Guarded(effect, "OnImageRendered", [&] {
            effect.OnImageRendered(*source, drawn);
            if (isLast) isInTarget = true;
            else source = *destination;
        });
    }
    if (!isInTarget) Blit(*source, target);
}

void ListCameras(std::vector<Ref<Camera>>& cameras) {
    cameras.clear();
    for (Camera& camera : AllEnabled<Camera>()) {
        const auto depthOf = [](const Ref<Camera>& other) { return other->Depth; };
        cameras.emplace(std::ranges::upper_bound(cameras, camera.Depth, {}, depthOf), camera);
    }
}

void RunPrepareHooks() {
    for (const ClassInfo* type : ClassInfo::All()) {
        // A hook may add components, so the list is looked up anew each time.
        for (std::size_t index = 0; type->Has(Hook::PrepareToDraw) && index < ComponentsOfClass(*type).size(); ++index) {
            Component& component = *ComponentsOfClass(*type)[index];
            if (&component.Class() != type || component.IsDestroyed()) continue;
            Guarded(component, "OnPrepareToDraw", [&] { component.OnPrepareToDraw(); });
        }
    }
}

} // namespace

void Render(const Camera& camera, RenderTexture& target, const Meanwhile& meanwhile) {
    if (!GlContext::Exists()) {
        if (meanwhile) meanwhile();
        return;
    }
    FrameState& state = Service<FrameState>();
    const Nesting nesting(state.Nested, DeepestNesting, "cameras draw one another without end");
    // A camera that draws off the screen is one pass, whatever it draws; the one on screen has the scene's passes.
    const bool isOnScreen = &target == state.Screen;
    const PassTimes::Scope timing(isOnScreen ? Name() : camera.Object().GetName());
    NotifyRenderers(camera, target.Size());
    const SceneObject& object = camera.Object();
    const bool hasEffects = NextImageEffect(object, 0) < object.ComponentCount();
    if (target.Format() == TargetFormat::Depth || (target.Format() == TargetFormat::ColorAndDepth && !hasEffects)) {
        return Service<ScenePass>().Draw(camera, target, isOnScreen, meanwhile);
    }

    const TemporaryTexture scene(target.Size(), TargetFormat::ColorAndDepth);
    if (camera.Clear == ClearMode::Depth || camera.Clear == ClearMode::Nothing) {
        scene->Clear(Color::Black);
        Blit(target, *scene);
        // Clearing nothing keeps the depth as well, so that what is drawn again only covers what lies behind it.
        if (camera.Clear == ClearMode::Nothing && target.Format() == TargetFormat::ColorAndDepth) {
            scene->CopyDepthFrom(target);
        }
    }
    Service<ScenePass>().Draw(camera, *scene, isOnScreen, meanwhile);
    const PassTimes::Scope effects(isOnScreen ? "image effects" : Name());
    RunImageChain(object, scene, target);
    if (target.Format() == TargetFormat::ColorAndDepth) target.CopyDepthFrom(*scene);
}

// A picture of the scene as it starts, which no one sees, makes ready what the rehearsal cannot: the shaders as the
// driver builds them for the states and textures of each pass, the post-processing's shaders and the targets.
void PrepareToDraw() {
    if (!GlContext::Exists()) return;
    RunPrepareHooks();
    Service<ScenePass>().Prepare();
    if (!Camera::Main()) return;
    // As a headless run draws its frames, so that its first picture finds the texture made.
    const TemporaryTexture unseen(Service<Screen>().Window, TargetFormat::ColorAndDepth);
    DrawCameras(*unseen);
    Service<PostChain>().ForgetMotion();
}

void DrawCameras(RenderTexture& output, const Meanwhile& meanwhile) {
    if (!GlContext::Exists()) {
        if (meanwhile) meanwhile();
        return;
    }
    DrawStats& stats = Service<DrawStats>();
    stats = {.CountsFragments = stats.CountsFragments};
    std::vector<Ref<Camera>>& cameras = Service<FrameState>().Cameras;
    ListCameras(cameras);

    const TemporaryTexture screen(Service<Screen>().Size(), TargetFormat::ColorAndDepth);
    const struct OnScreen {
        explicit OnScreen(const RenderTexture& texture) { Service<FrameState>().Screen = &texture; }
        ~OnScreen() { Service<FrameState>().Screen = nullptr; }
    } onScreen(*screen);
    bool isDrawn = false;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera) continue;
        const Asset<RenderTexture> target = camera->Target;
        const bool isFirstOnScreen = !target && !std::exchange(isDrawn, true);
        if (isFirstOnScreen && camera->Clear >= ClearMode::Depth) screen->Clear(Color::Black);
        Render(*camera, target ? *target : *screen, isFirstOnScreen ? meanwhile : Meanwhile());
    }
    if (!isDrawn && meanwhile) meanwhile();
    const PassTimes::Scope timing("post");
    if (isDrawn) Service<PostChain>().Run(*screen, output);
    else output.Clear(Color::Black);
}

} // namespace engine
