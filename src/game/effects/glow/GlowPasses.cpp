#include "game/effects/glow/GlowPasses.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/effects/water/Reflections.h"

namespace game {
namespace {

constexpr int BlurSteps = 4;
constexpr float BlurTexels = 1.5f;

} // namespace

ENGINE_REGISTER(GlowPrePass);
ENGINE_REGISTER(GlowComposite);

void GlowPrePass::OnEnabled() {
    const PixelSize screen = Service<Screen>().Size();
    PrePass = std::make_shared<RenderTexture>(screen, TargetFormat::ColorAndDepth, 24);
    Blurred = std::make_shared<RenderTexture>(screen / 2, TargetFormat::Color);
    if (const auto camera = GetComponent<Camera>()) {
        camera->Target = PrePass;
        // Everything is drawn, what does not glow in black, so that nearer things hide what glows behind them.
        camera->Replacement = std::make_shared<Material>("Hidden/GlowReplace");
        camera->Replacement->SetColor("_GlowOutline", Color::Clear);
        camera->ReplacementTag = {};
    }
    ShaderGlobals& globals = Service<ShaderGlobals>();
    globals.SetTexture("_GlowPrePassTex", {std::shared_ptr<Texture>(PrePass)});
    globals.SetTexture("_GlowBlurredTex", {std::shared_ptr<Texture>(Blurred)});
    _blurMat.emplace("Hidden/Blur");
    const Vector2 size = Blurred->Size().AsVector();
    _blurMat->SetVector("_BlurSize", {BlurTexels / size.x, BlurTexels / size.y});
}

void GlowPrePass::LateFrameTick() {
    const auto camera = GetComponent<Camera>();
    const Ref<SceneObject> above = Object().Parent();
    const auto main = above ? above->GetComponent<Camera>() : nullptr;
    if (!camera || !main) return;
    camera->FieldOfView = main->FieldOfView;
    camera->NearClip = main->NearClip;
}

void GlowPrePass::OnImageRendered(RenderTexture& source, RenderTexture& destination) {
    Blit(source, destination);
    if (!Blurred || !_blurMat) return;
    Blurred->Clear(Color::Clear);
    Blit(source, *Blurred);
    for (int step = 0; step < BlurSteps; ++step) {
        const TemporaryTexture across(Blurred->Size());
        Blit(*Blurred, *across, *_blurMat, 0);
        Blit(*across, *Blurred, *_blurMat, 1);
    }
}

void GlowComposite::Register(ClassTable<GlowComposite>& table) { table.Field("Intensity", &GlowComposite::Intensity); }

void GlowComposite::OnEnabled() { _compositeMat.emplace("Hidden/GlowComposite"); }

// Without a pre-pass there is no glow to lay on: the shader reads black.
void GlowComposite::OnImageRendered(RenderTexture& source, RenderTexture& destination) {
    if (!_compositeMat) _compositeMat.emplace("Hidden/GlowComposite");
    const bool hasPrePass = GlowPrePass::PrePass && FindComponent<GlowPrePass>();
    _compositeMat->SetTexture("_GlowPrePassTex", hasPrePass
                                                     ? Asset<Texture>{std::shared_ptr<Texture>(GlowPrePass::PrePass)}
                                                     : NoReflection());
    _compositeMat->SetTexture("_GlowBlurredTex", hasPrePass
                                                     ? Asset<Texture>{std::shared_ptr<Texture>(GlowPrePass::Blurred)}
                                                     : NoReflection());
    _compositeMat->SetFloat("_Intensity", Intensity);
    Blit(source, destination, *_compositeMat, 0);
}

} // namespace game
