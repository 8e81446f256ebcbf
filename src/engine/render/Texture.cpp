/*
 * Loads pictures and hands them to GL as late as possible. Both ways of binding go through
 * `BindWith`, which creates the texture on first use and then sets only sampling that has changed.
 * `Create` takes its pixels from `Pending`, which a constructor or `ReadFile` has filled, while
 * `Upload` replaces them later and gives up the mipmaps.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/Quality.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
// The extensions build on the header above.
#include <GLES2/gl2ext.h>
#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr int MostHalvings = 3;

/// 1 on a device that has no anisotropic filtering.
float HighestAnisotropy() {
    // Asked once, at the first call, which therefore needs a current GL context.
    static const float highest = [] {
        float value = 1;
        const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        if (extensions && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic")) {
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &value);
        }
        return value;
    }();
    return highest;
}

float AnisotropyOf(AnisotropicMode mode) {
    if (mode <= AnisotropicMode::Off) return 1;
    // The device has the last word: where it allows 4, a wish for 8 becomes 4.
    return Min(mode == AnisotropicMode::PerTexture ? 2.0f : 8.0f, HighestAnisotropy());
}

GLenum LayoutOf(PixelFormat format) { return format == PixelFormat::Red ? GL_RED : GL_RGBA; }

// Mesa's software renderer would spend 0.2 s of every launch on compiling what `glGenerateMipmap` needs.
void StoreMips(Image image) {
    // The chain must reach 1 by 1, or GL treats a texture with a mipmap filter as incomplete. A
    // square of 256 pixels gets levels 1 to 8.
    for (int level = 1; image.Size != PixelSize{1, 1}; ++level) {
        image = image.Halved();
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.Size.Width, image.Size.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.Bytes.data());
    }
}

} // namespace

std::shared_ptr<Texture> Texture::FromResource(Resources& resources, std::string_view path) {
    // A ".png" wins over an ".svg" of the same path; with neither, the result is null.
    for (const std::string_view extension : {".png", ".svg"}) {
        if (const auto file = resources.FindResource(path, extension)) return std::make_shared<Texture>(*file);
    }
    return nullptr;
}

Texture::Texture(Image image) : Dimensions(image.Size), Pending(std::move(image)) {}

PixelSize Texture::Size() {
    ReadFile();
    return Dimensions;
}

void Texture::ReadFile() {
    // A size that is already known means that the picture was read or given, so a file is read
    // once. The white pixel that replaces a broken one has a size too, which prevents another try
    // and another log entry.
    if (SourceFile.empty() || Dimensions != PixelSize{}) return;
    try {
        Pending = Image::Load(SourceFile);
    } catch (const Error& failure) {
        LogError("{}", failure.what());
        Pending = Image({1, 1}, Color::White);
    }
    Dimensions = Pending.Size;
}

void Texture::Create() {
    ReadFile();
    // Moving the pixels out leaves no second copy in memory after the upload. A texture without
    // any, such as a default-constructed one, becomes a single white pixel.
    Image image = Pending.Bytes.empty() ? Image({1, 1}, Color::White) : std::exchange(Pending, {});
    // Comes before the halving, so that the colour of clear pixels does not bleed into the smaller
    // levels.
    image.Premultiply();
    Store(image.Size, PixelFormat::Rgba, image.Bytes.data());
    HasMips = image.Size != PixelSize{1, 1};
    StoreMips(std::move(image));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, HasMips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void Texture::Store(PixelSize size, PixelFormat format, const void* pixels) {
    Dimensions = size;
    // GL expects rows to start at multiples of 4 bytes by default. A `Red` picture 5 pixels wide
    // has rows of 5 bytes, which would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == PixelFormat::Red ? GL_R8 : GL_RGBA8, size.Width, size.Height, 0,
                 LayoutOf(format), GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) { BindWith(unit, {}); }

void Texture::BindForSurface(int unit) {
    // `HasMips` is settled by `Create`, so the texture has to exist before the next line asks.
    if (!Handle) Bind(unit);
    if (!HasMips) return BindWith(unit, {.Repeats = CanRepeat});
    const Quality& quality = Service<Quality>();
    // A longest side of 4 has a bit width of 3 and so a last level of 2, which then limits the
    // halvings to 2 instead of 3. A base level past the last one would leave the texture
    // incomplete.
    const int lastLevel = std::bit_width(static_cast<unsigned>(Max(Dimensions.Width, Dimensions.Height))) - 1;
    BindWith(unit, {true, Clamp(quality.TextureMipLimit, 0, Min(MostHalvings, lastLevel)),
                    AnisotropyOf(quality.Anisotropic)});
}

void Texture::BindWith(int unit, const Sampling& sampling) {
    const bool isNew = !Handle;
    const GLenum target = IsCube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    if (isNew) Handle = GlObject(GlObject::Kind::Texture);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, Handle.Id());
    // Must follow the bind, since `Create` fills whichever texture is bound.
    if (isNew) Create();
    // GL keeps these parameters with the texture, so they are set again only when the two ways of
    // binding, or the quality, ask for something else.
    if (Applied == sampling) return;

    Applied = sampling;
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(target, axis, sampling.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, sampling.MipLimit);
    if (HighestAnisotropy() > 1) glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT, sampling.Anisotropy);
}

void Texture::Upload(PixelSize size, PixelFormat format, const void* pixels) {
    // Creates the texture if need be, and puts the base level back to 0, the one that `Store`
    // writes.
    Bind(0);
    Store(size, format, pixels);
    HasMips = false;
    // Only level 0 has the new picture; smaller levels would still show the old one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}

void Texture::UploadPart(int x, int y, PixelSize size, PixelFormat format, const void* pixels) {
    Bind(0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.Width, size.Height, LayoutOf(format), GL_UNSIGNED_BYTE, pixels);
}

} // namespace engine
