#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/gl/FullScreen.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Lends out render textures, and frees those that have lain idle for a while, as after a change of resolution.
class TexturePool {
public:
    std::shared_ptr<RenderTexture> Lend(PixelSize size, TargetFormat format) {
        const int frame = World::Current().Time.Frame();
        std::erase_if(Shelf, [&](const Entry& entry) { return entry.IsFree() && frame - entry.LentAt > IdleFrames; });
        auto found = std::ranges::find_if(Shelf, [&](const Entry& entry) {
            return entry.IsFree() && entry.Picture->Size() == size && entry.Picture->Format() == format;
        });
        if (found == Shelf.end()) found = Shelf.insert(found, {std::make_shared<RenderTexture>(size, format)});
        found->LentAt = frame;
        return found->Picture;
    }

private:
    static constexpr int IdleFrames = 120;

    struct Entry {
        std::shared_ptr<RenderTexture> Picture;
        int LentAt = 0;

        bool IsFree() const { return Picture.use_count() == 1; }
    };
    std::vector<Entry> Shelf;
};

struct BlitState {
    Material Copy{"Copy"};
    List<Name> Keywords;
};

} // namespace

RenderTexture::RenderTexture(PixelSize size, TargetFormat format) : Contents(format) {
    Dimensions = size / 1;
    CanRepeat = false;
}

RenderTexture RenderTexture::OfWindow(PixelSize size) { return RenderTexture(size, WindowTag{}); }

RenderTexture::RenderTexture(PixelSize size, WindowTag) : RenderTexture(size, TargetFormat::Color) { IsWindow = true; }

void RenderTexture::Create() {
    const bool isDepth = Contents == TargetFormat::Depth;
    glTexStorage2D(GL_TEXTURE_2D, 1, isDepth ? GL_DEPTH_COMPONENT16 : GL_RGBA8, Dimensions.Width, Dimensions.Height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, isDepth ? GL_NEAREST : GL_LINEAR);
    }
}

void RenderTexture::CreateFramebuffer() {
    Bind(0);
    Framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
    const GLenum attachment = Contents == TargetFormat::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, Handle.Id(), 0);
    if (Contents == TargetFormat::ColorAndDepth) {
        DepthBuffer = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, DepthBuffer.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Dimensions.Width, Dimensions.Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, DepthBuffer.Id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("cannot draw into a texture of {} by {} pixels", Dimensions.Width, Dimensions.Height);
    }
}

void RenderTexture::BindAsTarget() {
    if (!IsWindow && !Framebuffer) CreateFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
    glViewport(0, 0, Dimensions.Width, Dimensions.Height);
}

void RenderTexture::Clear(Color color) {
    if (!GlContext::Exists()) return;
    BindAsTarget();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Image RenderTexture::ReadPixels() {
    Image image(Dimensions);
    if (!GlContext::Exists()) return image;
    BindAsTarget();
    glReadPixels(0, 0, Dimensions.Width, Dimensions.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes.data());
    return image;
}

TemporaryTexture::TemporaryTexture(PixelSize size, TargetFormat format)
    : Loan(Service<TexturePool>().Lend(size / 1, format)) {}

void Blit(Texture& source, RenderTexture& destination) { Blit(source, destination, Service<BlitState>().Copy); }

void Blit(Texture& source, RenderTexture& destination, const Material& material, int pass) {
    if (!GlContext::Exists()) return;
    static const Name mainTexture = "_MainTex", texelSize = "TexelSize";
    const ShaderGlobals& globals = Service<ShaderGlobals>();
    List<Name>& keywords = Service<BlitState>().Keywords;
    keywords = material.Keywords();
    keywords.insert(keywords.end(), globals.Keywords().begin(), globals.Keywords().end());
    keywords.emplace_back("PASS " + std::to_string(pass));

    destination.BindAsTarget();
    const ShaderProgram* program = ShaderProgram::Find(material.Shader, keywords);
    if (!program) return;
    const Vector2 size = source.Size().AsVector();
    program->Use();
    program->SetProperties({&material, &globals});
    program->SetTexture(mainTexture, source);
    program->Set(texelSize, Vector4{1 / size.x, 1 / size.y, size.x, size.y});
    SetBlendMode(material.Blend);
    DrawFullScreen();
}

} // namespace engine
