#pragma once

#include "engine/render/Texture.h"

namespace engine {

class Material;

/// What a render texture holds. Shaders sample its colour, or its depth when it has nothing else.
enum class TargetFormat { Color, ColorAndDepth, Depth };

/// A texture that can be drawn into. It takes no GL memory until it is.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(PixelSize size, TargetFormat format = TargetFormat::ColorAndDepth);

    /// Stands for the window's own picture, which cannot be sampled.
    static RenderTexture OfWindow(PixelSize size);

    TargetFormat Format() const { return Contents; }

    /// Sends all further drawing here, over the whole area.
    void BindAsTarget();
    void Clear(Color color);
    Image ReadPixels();

private:
    struct WindowTag {};

    RenderTexture(PixelSize size, WindowTag);
    void Create() override;
    void CreateFramebuffer();

    TargetFormat Contents;
    bool IsWindow = false;
    GlObject Framebuffer;
    GlObject DepthBuffer;
};

/// A render texture on loan from the world's pool, for as long as this lives. Its contents start undefined.
class TemporaryTexture {
public:
    explicit TemporaryTexture(PixelSize size, TargetFormat format = TargetFormat::Color);

    RenderTexture& operator*() const { return *Loan; }
    RenderTexture* operator->() const { return Loan.get(); }
    Asset<Texture> AsAsset() const { return std::shared_ptr<Texture>(Loan); }

private:
    std::shared_ptr<RenderTexture> Loan;
};

/// Copies a picture, scaling it to fit.
void Blit(Texture& source, RenderTexture& destination);

/// Draws the material over all of `destination`, with `source` as its "_MainTex" and `PASS` defined as `pass`.
void Blit(Texture& source, RenderTexture& destination, const Material& material, int pass = 0);

} // namespace engine
