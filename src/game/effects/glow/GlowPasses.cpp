#include "game/effects/glow/GlowPasses.h"

#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/ScenePass.h"
#include "game/effects/glow/GlowBlur.h"
#include "game/effects/water/Reflections.h"

namespace game {

ENGINE_REGISTER(GlowPrePass);
ENGINE_REGISTER(GlowComposite);

namespace {

/// The area of the glowing shapes grown by the halo's reach, within the picture.
std::optional<PixelArea> HaloArea(std::optional<PixelArea> shapes, PixelSize picture) {
    if (!shapes || shapes->Width == 0 || shapes->Height == 0) return shapes;
    const int reach = GlowReach();
    const int left = Max(shapes->X - reach, 0), bottom = Max(shapes->Y - reach, 0);
    const int right = Min(shapes->X + shapes->Width + reach, picture.Width);
    const int top = Min(shapes->Y + shapes->Height + reach, picture.Height);
    return PixelArea{left, bottom, right - left, top - bottom};
}

} // namespace

void GlowPrePass::OnEnabled() {
    _blurMat.emplace("Hidden/Blur");
    Resize(Service<Screen>().Size());
    if (const auto camera = GetComponent<Camera>()) {
        // The composite draws it, after the scene.
        camera->SetEnabled(false);
        _farClip = camera->FarClip;
        camera->Replacement = std::make_shared<Material>("Hidden/GlowReplace");
        camera->Replacement->SetColor("_GlowOutline", Color::Clear);
        camera->ReplacementTag = {};
    }
}

void GlowPrePass::Resize(PixelSize size) {
    PrePass = std::make_shared<RenderTexture>(size, TargetFormat::ColorAndDepth, 24);
    Blurred = std::make_shared<RenderTexture>(GlowBlurSize(size), TargetFormat::Color);
    ShaderGlobals& globals = Service<ShaderGlobals>();
    globals.SetTexture("_GlowPrePassTex", {std::shared_ptr<Texture>(PrePass)});
    globals.SetTexture("_GlowBlurredTex", {std::shared_ptr<Texture>(Blurred)});
}

void GlowPrePass::LateFrameTick() {
    const auto camera = GetComponent<Camera>();
    const Ref<SceneObject> above = Object().Parent();
    const auto main = above ? above->GetComponent<Camera>() : nullptr;
    if (!camera || !main) return;
    camera->FieldOfView = main->FieldOfView;
    camera->NearClip = main->NearClip;
    camera->FarClip = main->FarClip;
}

// Against the scene's depth, only the few glowing surfaces are drawn, in place of the whole scene once more. Their
// depth is nudged toward the eye in the shader, so that each passes where the scene drew the same surface.
void GlowPrePass::Draw(RenderTexture& scene) {
    static const Name outline = "_GlowOutline";
    const auto camera = GetComponent<Camera>();
    if (!camera || !_blurMat) return;
    if (!PrePass || PrePass->Size() != scene.Size()) Resize(scene.Size());
    const bool hasDepth = scene.Format() == TargetFormat::ColorAndDepth;
    const float farClip = camera->FarClip;
    if (hasDepth) {
        PrePass->Clear(Color::Clear);
        PrePass->CopyDepthFrom(scene);
        camera->Clear = ClearMode::Nothing;
        camera->DrawsOnlyWith = outline;
    } else {
        camera->Clear = ClearMode::Color;
        camera->Background = Color::Clear;
        camera->DrawsOnlyWith = {};
        camera->FarClip = _farClip;
    }
    Render(*camera, *PrePass);
    camera->FarClip = farClip;
    Glowing = hasDepth ? HaloArea(Service<ScenePass>().DrawnArea(), PrePass->Size()) : std::nullopt;

    BlurGlow(*PrePass, *Blurred, *_blurMat, Glowing);
}

void GlowComposite::Register(ClassTable<GlowComposite>& table) { table.Field("Intensity", &GlowComposite::Intensity); }

void GlowComposite::OnEnabled() { _compositeMat.emplace("Hidden/GlowComposite"); }

// Without a pre-pass there is no glow to lay on: the shader reads black. Outside the halo the picture is copied as it is,
// which the software renderer does as a copy of memory.
void GlowComposite::OnImageRendered(RenderTexture& source, RenderTexture& destination) {
    if (!_compositeMat) _compositeMat.emplace("Hidden/GlowComposite");
    const Ref<GlowPrePass> prePass = FindComponent<GlowPrePass>();
    if (prePass) prePass->Draw(source);
    const bool hasPrePass = GlowPrePass::PrePass && prePass;
    _compositeMat->SetTexture("_GlowPrePassTex", hasPrePass
                                                     ? Asset<Texture>{std::shared_ptr<Texture>(GlowPrePass::PrePass)}
                                                     : NoReflection());
    _compositeMat->SetTexture("_GlowBlurredTex", hasPrePass
                                                     ? Asset<Texture>{std::shared_ptr<Texture>(GlowPrePass::Blurred)}
                                                     : NoReflection());
    _compositeMat->SetFloat("_Intensity", Intensity);
    const std::optional<PixelArea> halo = hasPrePass ? prePass->Glowing : std::nullopt;
    if (!halo || !destination.CopyColorFrom(source)) return Blit(source, destination, *_compositeMat, 0);
    if (halo->Width > 0 && halo->Height > 0) Blit(source, destination, *_compositeMat, 0, *halo);
}

} // namespace game
