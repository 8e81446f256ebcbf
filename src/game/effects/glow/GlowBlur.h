#pragma once

#include <optional>

#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/Engine.h"

namespace engine {
class Material;
} // namespace engine

namespace game {

/// The size of the halo round what glows, for a picture of this size: a quarter across and up.
engine::PixelSize GlowBlurSize(engine::PixelSize picture);

/// The halo round what glows: the flat picture of the glowing shapes, shrunk into `blurred` (of `GlowBlurSize`) and
/// blurred there across and up twice with the shader "Hidden/Blur". As wide and as soft as four such blurs at half
/// the size, for about an eighth of the work. Given the area of `shapes` that holds the shapes and their halo, only
/// that is shrunk and blurred, and the rest of `blurred` is left clear.
void BlurGlow(engine::RenderTexture& shapes, engine::RenderTexture& blurred, engine::Material& blur,
              const std::optional<engine::PixelArea>& halo = std::nullopt);

/// How far the halo reaches past the shapes that cast it, in pixels of the picture.
int GlowReach();

} // namespace game
