/*
 * Animates a list of materials in three independent ways, each with its own switch: stepping
 * through textures, moving a texture's offset and changing a colour's alpha. OnStarted sets the
 * clocks and shows the first picture, then FrameTick advances the animation. Textures are set only
 * when the frame changes, while offset and alpha are written on every tick.
 */
#include "game/effects/surface/UVAnimationUtils.h"

#include "engine/render/Texture.h"

namespace game {

ENGINE_REGISTER(UVAnimationUtils);

void UVAnimationUtils::Register(ClassTable<UVAnimationUtils>& table) {
    table.Field("Materials", &UVAnimationUtils::Materials);
    table.Field("UseTextureAnimation", &UVAnimationUtils::UseTextureAnimation);
    table.Field("TextureInputName", &UVAnimationUtils::TextureInputName);
    table.Field("Textures", &UVAnimationUtils::Textures);
    table.Field("Speed", &UVAnimationUtils::Speed);
    table.Field("Loop", &UVAnimationUtils::Loop);
    table.Field("ResetTime", &UVAnimationUtils::ResetTime);
    table.Field("UseOffsetAnimation", &UVAnimationUtils::UseOffsetAnimation);
    table.Field("OffsetInputName", &UVAnimationUtils::OffsetInputName);
    table.Field("XOffsetCurve", &UVAnimationUtils::XOffsetCurve);
    table.Field("YOffsetCurve", &UVAnimationUtils::YOffsetCurve);
    table.Field("UseAlphaAnimation", &UVAnimationUtils::UseAlphaAnimation);
    table.Field("AlphaInputName", &UVAnimationUtils::AlphaInputName);
    table.Field("AlphaCurve", &UVAnimationUtils::AlphaCurve);
    table.ReadOnly("ArrayPosition", &UVAnimationUtils::ArrayPosition);
}

void UVAnimationUtils::OnStarted() {
    Timer = ResetTimer = Now();
    // Worked out once, so a later change of OffsetInputName has no effect until this runs again.
    OffsetTransform = PropertyBlock::UvTransformOf(OffsetInputName);
    if (UseTextureAnimation) ShowFrame();
}

void UVAnimationUtils::ShowFrame() {
    if (Textures.empty()) return;
    const Asset<engine::Texture>& frame =
        Textures[static_cast<std::size_t>(Clamp(ArrayPosition, 0, static_cast<int>(Textures.size()) - 1))];
    for (const Asset<engine::Material>& material : Materials) {
        if (material) material->SetTexture(TextureInputName, frame);
    }
}

void UVAnimationUtils::FrameTick() {
    if (Materials.empty()) return;
    if (!Textures.empty() && UseTextureAnimation) {
        // A restart shows the first frame again, at once.
        if (!Loop && Since(ResetTimer) > ResetTime) {
            // Both clocks restart together, so the first frame gets its full time. This branch
            // depends on ResetTime alone, whichever frame was reached.
            ResetTimer = Timer = Now();
            ArrayPosition = 0;
            ShowFrame();
        } else if (Since(Timer) >= Speed) {
            Timer = Now();
            const int last = static_cast<int>(Textures.size()) - 1;
            // With 4 textures, frame 3 is followed by 0 when looping and is otherwise held until
            // the restart.
            ArrayPosition = ArrayPosition >= last ? (Loop ? 0 : last) : ArrayPosition + 1;
            ShowFrame();
        }
    }
    for (const Asset<engine::Material>& material : Materials) {
        if (!material) continue;
        if (UseOffsetAnimation) {
            material->SetTextureOffset(OffsetTransform, {XOffsetCurve.Evaluate(Now()), YOffsetCurve.Evaluate(Now())});
        }
        if (UseAlphaAnimation) {
            const Color color = material->GetColor(AlphaInputName);
            // Values outside a byte wrap round: 300 becomes 44. The remainder keeps its sign in
            // C++, so -10 stays -10 here and adding 256 below makes it 246.
            const int byte = static_cast<int>(AlphaCurve.Evaluate(Now())) % 256;
            material->SetColor(AlphaInputName, color.WithAlpha(static_cast<float>((byte + 256) % 256) / 255));
        }
    }
}

} // namespace game
