#pragma once

#include "engine/math/FloatCurve.h"
#include "engine/render/Material.h"
#include "game/Engine.h"

namespace game {

/// Flip-books, moving texture offsets and alpha curves on materials.
class UVAnimationUtils : public Component {
public:
    List<Asset<engine::Material>> Materials;
    bool UseTextureAnimation = false;
    std::string TextureInputName = "_MainTex";
    List<Asset<engine::Texture>> Textures;
    float Speed = 0.1f; ///< seconds a frame
    bool Loop = true;
    float ResetTime = 1;
    bool UseOffsetAnimation = false;
    std::string OffsetInputName = "_MainTex";
    FloatCurve XOffsetCurve, YOffsetCurve;
    bool UseAlphaAnimation = false;
    std::string AlphaInputName = "_Color";
    FloatCurve AlphaCurve; ///< in bytes, 0 to 255

    int ArrayPosition = 0;

    void OnStarted() override;
    void FrameTick() override;
    static void Register(ClassTable<UVAnimationUtils>& table);

private:
    void ShowFrame();
    float Timer = 0, ResetTimer = 0;
    Name OffsetTransform; ///< of the texture named by `OffsetInputName`
};

} // namespace game
