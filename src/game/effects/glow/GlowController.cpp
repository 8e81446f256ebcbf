#include "game/effects/glow/GlowController.h"

#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/pipeline/Frustum.h"
#include "game/effects/glow/GlowBlur.h"
#include "game/effects/glow/GlowObjectCmd.h"

namespace game {
namespace {

const Name PrePassName = "_GlowPrePassTex", BlurredName = "_GlowBlurredTex";

/// Whether any of the renderers may show in the camera's picture: the buffer draws nothing of those that do not, and
/// then the picture is left as it is.
bool AnyInView(const Camera& camera, PixelSize size, const List<Ref<Renderer>>& renderers) {
    const Frustum seen(camera.ProjectionMatrix(size.Aspect()) * camera.ViewMatrix());
    return std::ranges::any_of(renderers, [&](const Ref<Renderer>& renderer) {
        return renderer && renderer->IsActiveAndEnabled() && seen.Touches(renderer->WorldBounds());
    });
}

} // namespace

ENGINE_REGISTER(GlowController);

void GlowController::Register(ClassTable<GlowController>& table) {
    table.Field("Intensity", &GlowController::Intensity);
    table.ReadOnly("GlowObjects", &GlowController::GlowObjects);
}

// It rests, and costs nothing, while nothing has signed on.
void GlowController::Add(GlowObjectCmd& glowing) {
    if (GlowObjects.Contains(Ref<GlowObjectCmd>(glowing))) return;
    if (!Buffer) Prepare();
    GlowObjects.push_back(Ref<GlowObjectCmd>(glowing));
    SetEnabled(true);
    LogInfo("glowable obj count: {}", GlowObjects.Count());
    LogInfo("{} length: {}", glowing.Object().GetName().Text(), glowing.GlowRenderers().Count());
}

void GlowController::Remove(GlowObjectCmd& glowing) {
    GlowObjects.Remove(Ref<GlowObjectCmd>(glowing));
    if (GlowObjects.empty()) SetEnabled(false);
}

// The buffer's camera is made as the scene loads, so that its shader is ready with the scene's, and the blur and the
// composite draw once unseen, into targets like play's: the first object to sign on in play would otherwise stall a
// frame. The composite draws into the picture of the screen, which has a depth.
void GlowController::OnPrepareToDraw() {
    if (!Buffer) Prepare();
    const PixelSize size = Service<Screen>().Size();
    const TemporaryTexture shapes(size, TargetFormat::ColorAndDepth, 24), picture(size, TargetFormat::ColorAndDepth),
        finished(size, TargetFormat::ColorAndDepth);
    const TemporaryTexture blurred(GlowBlurSize(size));
    BlurGlow(*shapes, *blurred, *BlurMat);
    CompositeMat->SetTexture(PrePassName, shapes.AsAsset());
    CompositeMat->SetTexture(BlurredName, blurred.AsAsset());
    Blit(*picture, *finished, *CompositeMat, 0);
    CompositeMat->SetTexture(PrePassName, nullptr);
    CompositeMat->SetTexture(BlurredName, nullptr);
}

void GlowController::Prepare() {
    const Ref<SceneObject> buffer = CreateObject("Glowing Objects Buffer");
    buffer->SetParent(Object(), Keep::LocalPose);
    Buffer = buffer->AddComponent<Camera>();
    Buffer->SetEnabled(false);
    Buffer->DrawsOnlyListed = true;
    Buffer->Replacement = std::make_shared<Material>("Hidden/GlowCmdShader");
    Buffer->Clear = ClearMode::Color;
    Buffer->Background = Color::Clear;
    BlurMat.emplace("Hidden/Blur");
    CompositeMat.emplace("Hidden/GlowComposite");
}

void GlowController::Follow(const Camera& main) {
    Buffer->FieldOfView = main.FieldOfView;
    Buffer->NearClip = main.NearClip;
    Buffer->FarClip = main.FarClip;
    Buffer->Orthographic = main.Orthographic;
    Buffer->OrthographicSize = main.OrthographicSize;
    Buffer->Listed.clear();
    std::erase_if(GlowObjects, [](const Ref<GlowObjectCmd>& glowing) { return !glowing; });
    for (const Ref<GlowObjectCmd>& glowing : GlowObjects) {
        for (const Ref<Renderer>& renderer : glowing->GlowRenderers()) Buffer->Listed.push_back(renderer);
    }
}

void GlowController::OnImageRendered(RenderTexture& source, RenderTexture& destination) {
    const auto main = GetComponent<Camera>();
    if (!Buffer || !main || GlowObjects.empty()) return Blit(source, destination);
    Follow(*main);
    if (!AnyInView(*main, source.Size(), Buffer->Listed)) return Blit(source, destination);
    const TemporaryTexture prePass(source.Size(), TargetFormat::ColorAndDepth, 24);
    Render(*Buffer, *prePass);

    const TemporaryTexture blurred(GlowBlurSize(source.Size()));
    BlurGlow(*prePass, *blurred, *BlurMat);

    CompositeMat->SetTexture(PrePassName, prePass.AsAsset());
    CompositeMat->SetTexture(BlurredName, blurred.AsAsset());
    CompositeMat->SetFloat("_Intensity", Intensity);
    Blit(source, destination, *CompositeMat, 0);
    CompositeMat->SetTexture(PrePassName, nullptr);
    CompositeMat->SetTexture(BlurredName, nullptr);
}

} // namespace game
