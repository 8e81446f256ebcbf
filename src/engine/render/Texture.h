#pragma once

#include "engine/data/Resources.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// `Red` has one byte a pixel, as glyphs and the planes of a video do.
enum class PixelFormat { Rgba, Red };

/// A picture that shaders sample; (0, 0) is its bottom left, and its colours are premultiplied by alpha. A file is
/// read only when its size or its pixels are first needed; a broken one is logged then, and shows as white.
class Texture {
public:
    /// Looks for the extensions ".png" and ".svg".
    static std::shared_ptr<Texture> FromResource(Resources& resources, std::string_view path);

    Texture() = default;
    explicit Texture(std::filesystem::path file) : SourceFile(std::move(file)) {}
    explicit Texture(Image image);
    virtual ~Texture() = default;

    /// Empty for a texture that was made in code.
    const std::filesystem::path& File() const { return SourceFile; }
    PixelSize Size();
    /// Six faces, sampled by direction.
    bool IsCubeMap() const { return IsCube; }

    // The rest needs a GL context.

    /// For the interface and for full-screen passes: at full quality, clamped at the edges.
    void Bind(int unit);

    /// For a surface in the scene: repeating, and subject to the quality switches.
    void BindForSurface(int unit);

    /// Replaces the picture with tightly packed rows, taken as they are. Null leaves the pixels undefined.
    void Upload(PixelSize size, PixelFormat format, const void* pixels);

    /// Overwrites a part of what `Upload` made.
    void UploadPart(int x, int y, PixelSize size, PixelFormat format, const void* pixels);

protected:
    /// Makes the GL texture, which is bound.
    virtual void Create();

    PixelSize Dimensions;
    GlObject Handle;
    bool CanRepeat = true;
    bool IsCube = false; ///< six faces, bound as a cube map

private:
    struct Sampling {
        bool Repeats = false;
        int MipLimit = 0;
        float Anisotropy = 1;
        bool operator==(const Sampling&) const = default;
    };

    void ReadFile();
    void Store(PixelSize size, PixelFormat format, const void* pixels);
    void BindWith(int unit, const Sampling& sampling);

    std::filesystem::path SourceFile;
    Image Pending;
    bool HasMips = false;
    std::optional<Sampling> Applied;
};

} // namespace engine
