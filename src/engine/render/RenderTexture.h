#pragma once

#include "engine/render/Texture.h"

namespace engine {

class Material;

/// A rectangle of pixels, from the bottom left.
struct PixelArea {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

/// What a render texture holds. Shaders sample its colour, or its depth when it has nothing else.
enum class TargetFormat { Color, ColorAndDepth, Depth };

/// The depth of a render texture that also holds colours. Shaders read it unfiltered (`texelFetch`), from 0 at the
/// near clip to 1 at the far one: no GL ES 3.0 filters raw depth.
class DepthPlane final : public Texture {
public:
    DepthPlane(PixelSize size, int bits);
    unsigned Id() const { return Handle.Id(); }

private:
    void Create() override;
    int Bits;
};

/// A texture that can be drawn into. It takes no GL memory until it is.
class RenderTexture final : public Texture {
public:
    /// `depthBits` is 16 or 24. Multisampled textures draw into a hidden buffer with that many samples, which is
    /// resolved into the texture whenever the texture is read.
    explicit RenderTexture(PixelSize size, TargetFormat format = TargetFormat::ColorAndDepth, int depthBits = 24,
                           int samples = 1);

    /// Stands for the window's own picture, which cannot be sampled.
    static RenderTexture OfWindow(PixelSize size);

    TargetFormat Format() const { return Contents; }
    int DepthBits() const { return Bits; }
    int Samples() const { return SampleCount; }

    /// The depth of a `ColorAndDepth` texture, as last drawn.
    DepthPlane& Depth();

    /// Sends all further drawing here, over the whole area.
    void BindAsTarget();

    /// As `BindAsTarget`, and each fragment's second output (`layout(location = 1)`) into `second`, a colour texture
    /// of the same size, so that one pass can leave two pictures. Neither may have more than one sample.
    void BindAsTargetWith(RenderTexture& second);
    /// Whether drawing tests against `Depth()` itself, so that `BindColorsAsTarget` can leave it for shaders to read:
    /// not with more than one sample, without a depth or colours, nor for the window.
    bool DrawsIntoItsDepth() const { return !IsWindow && SampleCount <= 1 && Contents == TargetFormat::ColorAndDepth; }
    /// As `BindAsTarget`, into the colours alone, so that shaders may read `Depth()` while they draw over them, where
    /// `DrawsIntoItsDepth`; elsewhere the same as `BindAsTarget`.
    void BindColorsAsTarget();
    void Clear(Color color);
    Image ReadPixels();

    /// Copies what a multisampled texture has drawn into what shaders read. Drawing into another texture does it.
    void Resolve();

    /// Copies the depth of another texture of the same size, or of an area of it; both hold depth.
    void CopyDepthFrom(RenderTexture& other, std::optional<PixelArea> area = std::nullopt);

    /// Copies the colours of another texture of the same size, as GL copies memory rather than as a pass draws them,
    /// which a software renderer does far faster. False, and nothing done, when either holds no colour, the two sizes
    /// differ, this one has more than one sample, or the other is the window.
    bool CopyColorFrom(RenderTexture& other);

private:
    struct WindowTag {};

    RenderTexture(PixelSize size, WindowTag);
    void Create() override;
    void CreateFramebuffer();

    TargetFormat Contents;
    int Bits = 24;
    int SampleCount = 1;
    bool IsWindow = false;
    bool NeedsResolve = false;
    GlObject Framebuffer;
    std::unique_ptr<DepthPlane> DepthTexture;
    GlObject SampledFramebuffer, SampledColor, SampledDepth; ///< with more than one sample
    GlObject PairedFramebuffer;                              ///< for `BindAsTargetWith`
    GlObject ColorFramebuffer;                               ///< for `BindColorsAsTarget`
    unsigned PairedWith = 0;                                 ///< the texture last attached as its second picture
};

/// A render texture on loan from the world's pool, for as long as this lives. Its contents start undefined.
class TemporaryTexture {
public:
    explicit TemporaryTexture(PixelSize size, TargetFormat format = TargetFormat::Color, int depthBits = 24,
                              int samples = 1);

    RenderTexture& operator*() const { return *Loan; }
    RenderTexture* operator->() const { return Loan.get(); }
    Asset<Texture> AsAsset() const { return std::shared_ptr<Texture>(Loan); }

private:
    std::shared_ptr<RenderTexture> Loan;
};

/// Copies a picture, scaling it to fit.
void Blit(Texture& source, RenderTexture& destination);

/// As above, leaving the pixels of `destination` outside the area as they are.
void Blit(Texture& source, RenderTexture& destination, const PixelArea& area);

/// Draws the material over all of `destination`, with `source` as its "_MainTex" and `PASS` defined as `pass`.
/// A negative pass draws every pass of the shader in turn, each over what the one before it left.
void Blit(Texture& source, RenderTexture& destination, const Material& material, int pass = 0);

/// As above, leaving the pixels of `destination` outside the area as they are.
void Blit(Texture& source, RenderTexture& destination, const Material& material, int pass, const PixelArea& area);

/// As above, with the shader's second output in `second` (see `RenderTexture::BindAsTargetWith`).
void Blit(Texture& source, RenderTexture& destination, RenderTexture& second, const Material& material, int pass = 0);

/// Whether the material's shader declares the property: a uniform or a texture of that name. False for a missing
/// shader. Reads the shader's text and compiles nothing, so that asking in play does not stall.
bool HasProperty(const Material& material, Name property);

} // namespace engine
