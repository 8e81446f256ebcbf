/*
 * Holds pictures that can be drawn into, lends them from a pool and draws materials from one into
 * another. A texture's GL objects come into being at its first use, through BindAsTarget or a copy
 * that calls CreateFramebuffer. Multisampled drawing lands in renderbuffers, and Resolve moves it
 * into the textures before they are read. The Blit overloads meet in DrawPass, which resolves the
 * source, binds the destination, picks the shader variant and draws; a plain copy tries
 * CopyColorFrom first. Binding is global GL state that several methods change, so a target has to
 * be bound after them and just before drawing.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/gl/FullScreen.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/ShaderSource.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

/// Lends out render textures, and frees those that have lain idle for a while, as after a change of resolution.
class TexturePool {
public:
    std::shared_ptr<RenderTexture> Lend(PixelSize size, TargetFormat format, int depthBits, int samples) {
        // Idle textures are dropped before the search and only when something is lent. Age counts
        // from the frame of lending, not of return: one lent at frame 100 may be reused at frame
        // 220 and is freed at 221. One still on loan stays, however old.
        const int frame = World::Current().Time.Frame();
        std::erase_if(Shelf, [&](const Entry& entry) { return entry.IsFree() && frame - entry.LentAt > IdleFrames; });
        auto found = std::ranges::find_if(Shelf, [&](const Entry& entry) {
            RenderTexture& picture = *entry.Picture;
            return entry.IsFree() && picture.Size() == size && picture.Format() == format &&
                   picture.DepthBits() == depthBits && picture.Samples() == samples;
        });
        if (found == Shelf.end()) {
            // The insertion may move the entries, so the iterator is taken anew from its result.
            found = Shelf.insert(found, {std::make_shared<RenderTexture>(size, format, depthBits, samples)});
        }
        found->LentAt = frame;
        return found->Picture;
    }

private:
    static constexpr int IdleFrames = 120;

    struct Entry {
        std::shared_ptr<RenderTexture> Picture;
        int LentAt = 0;

        // The shelf holds one reference itself, so a count of 1 means that no loan is left. Copies
        // of a TemporaryTexture share the texture and keep it from being lent again until the last
        // of them is gone.
        bool IsFree() const { return Picture.use_count() == 1; }
    };
    std::vector<Entry> Shelf;
};

struct BlitState {
    Material Copy{"Copy"};
    // DrawPass refills this list for each pass, so its contents hold only until the next one.
    List<Name> Keywords;
};

} // namespace

DepthPlane::DepthPlane(PixelSize size, int bits) : Bits(bits) {
    Dimensions = size;
    CanRepeat = false;
}

void DepthPlane::Create() {
    glTexStorage2D(GL_TEXTURE_2D, 1, Bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, Dimensions.Width,
                   Dimensions.Height);
    // GL magnifies linearly by default, and a depth texture read that way without comparison
    // counts as incomplete and samples as black.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    }
}

// Takes no GL calls, so it works without a context. The depth is rounded to a supported one, 8
// becoming 16 and 32 becoming 24, and a sample count of 0 becomes 1.
RenderTexture::RenderTexture(PixelSize size, TargetFormat format, int depthBits, int samples)
    : Contents(format), Bits(depthBits <= 16 ? 16 : 24), SampleCount(Max(samples, 1)) {
    Dimensions = size / 1;
    CanRepeat = false;
}

RenderTexture RenderTexture::OfWindow(PixelSize size) { return RenderTexture(size, WindowTag{}); }

// The window counts as colour alone, which makes CopyDepthFrom turn it away and keeps
// DrawsIntoItsDepth false.
RenderTexture::RenderTexture(PixelSize size, WindowTag) : RenderTexture(size, TargetFormat::Color) { IsWindow = true; }

void RenderTexture::Create() {
    const bool isDepth = Contents == TargetFormat::Depth;
    const GLenum depthFormat = Bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
    glTexStorage2D(GL_TEXTURE_2D, 1, isDepth ? depthFormat : GL_RGBA8, Dimensions.Width, Dimensions.Height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, isDepth ? GL_NEAREST : GL_LINEAR);
    }
    // New storage has nothing drawn to fetch. BindAsTarget sets the flag only after
    // CreateFramebuffer has come through here.
    NeedsResolve = false;
}

// The plane may be asked for before anything is drawn; CreateFramebuffer then attaches this same
// one. Resolve can leave the default framebuffer bound, so call this before binding a target.
DepthPlane& RenderTexture::Depth() {
    if (!DepthTexture) DepthTexture = std::make_unique<DepthPlane>(Dimensions, Bits);
    Resolve();
    return *DepthTexture;
}

// Builds what the format and sample count need: the framebuffer over the textures, one with the
// colours alone, and one with several samples. Bind comes first because the texture's handle must
// exist before it can be attached. Callers bind their own target afterwards, as this leaves
// whichever was made last.
void RenderTexture::CreateFramebuffer() {
    Bind(0);
    Framebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
    const GLenum attachment = Contents == TargetFormat::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, Handle.Id(), 0);
    if (Contents == TargetFormat::ColorAndDepth) {
        if (!DepthTexture) DepthTexture = std::make_unique<DepthPlane>(Dimensions, Bits);
        DepthTexture->Bind(0);
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, DepthTexture->Id(), 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("cannot draw into a texture of {} by {} pixels", Dimensions.Width, Dimensions.Height);
    }
    // Made with the whole, so that a texture that play draws into makes nothing more in play.
    if (DrawsIntoItsDepth()) {
        // Shares the colour texture but has no depth attached: reading a depth texture that is
        // attached to the bound framebuffer is undefined in GL.
        ColorFramebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, ColorFramebuffer.Id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Handle.Id(), 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            LogError("cannot draw into the colours of a texture of {} by {} pixels", Dimensions.Width,
                     Dimensions.Height);
        }
    }
    if (SampleCount <= 1) return;

    // Drawing goes to renderbuffers with several samples each, which a blit resolves into the textures.
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    // Asking for more samples than the driver has is a GL error. With 8 wanted and 4 possible, the
    // buffers get 4, while Samples() still says 8, which is what the pool compares with the next
    // request.
    const int samples = Min(SampleCount, static_cast<int>(most));
    SampledFramebuffer = GlObject(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, SampledFramebuffer.Id());
    const auto attach = [&](GlObject& buffer, GLenum format, GLenum point) {
        buffer = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Dimensions.Width, Dimensions.Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, buffer.Id());
    };
    // The same formats as the textures have, since GL ES resolves samples only between matching
    // formats.
    const GLenum depthFormat = Bits <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
    if (Contents != TargetFormat::Depth) attach(SampledColor, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (Contents != TargetFormat::Color) attach(SampledDepth, depthFormat, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        LogError("cannot draw into a texture of {} by {} pixels with {} samples", Dimensions.Width, Dimensions.Height,
                 samples);
        // Without this framebuffer BindAsTarget draws straight into the textures with one sample,
        // and Resolve has nothing to do.
        SampledFramebuffer = {};
    }
}

// Costs nothing when nothing was bound for drawing since the last time. Otherwise it leaves the
// default framebuffer bound, so the target must be bound after it.
void RenderTexture::Resolve() {
    if (!NeedsResolve || !SampledFramebuffer) return;
    NeedsResolve = false;
    GLbitfield mask = 0;
    if (Contents != TargetFormat::Depth) mask |= GL_COLOR_BUFFER_BIT;
    if (Contents != TargetFormat::Color) mask |= GL_DEPTH_BUFFER_BIT;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, SampledFramebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Framebuffer.Id());
    // Both rectangles are the same because a multisampled blit cannot scale, and the filter is
    // nearest because depth allows no other.
    glBlitFramebuffer(0, 0, Dimensions.Width, Dimensions.Height, 0, 0, Dimensions.Width, Dimensions.Height, mask,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTexture::CopyDepthFrom(RenderTexture& other, std::optional<PixelArea> area) {
    if (!GlContext::Exists() || Contents == TargetFormat::Color || other.Contents == TargetFormat::Color) return;
    if (other.Size() != Size()) return;
    other.Resolve();
    if (!other.Framebuffer) other.CreateFramebuffer();
    // Binds this texture for reading and drawing alike; the next line then points reading at the
    // other one. Resolve and CreateFramebuffer change the binding too, so they have to come
    // earlier.
    BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.Framebuffer.Id());
    const PixelArea copied = area.value_or(PixelArea{0, 0, Dimensions.Width, Dimensions.Height});
    // The blit takes corners rather than sizes: an area at 10, 20 of 30 by 40 pixels ends at 40,
    // 60.
    const int right = copied.X + copied.Width, top = copied.Y + copied.Height;
    glBlitFramebuffer(copied.X, copied.Y, right, top, copied.X, copied.Y, right, top, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The refusals are no errors: on false, Blit draws the copy with a shader instead, which can also
// scale.
bool RenderTexture::CopyColorFrom(RenderTexture& other) {
    if (!GlContext::Exists() || &other == this || other.IsWindow || other.Size() != Size() || SampleCount > 1)
        return false;
    if (Contents == TargetFormat::Depth || other.Contents == TargetFormat::Depth) return false;
    other.Resolve();
    if (!other.Framebuffer) other.CreateFramebuffer();
    BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, other.Framebuffer.Id());
    glBlitFramebuffer(0, 0, Dimensions.Width, Dimensions.Height, 0, 0, Dimensions.Width, Dimensions.Height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Creation comes before the choice, as it decides whether there is a multisampled framebuffer.
// Binding alone marks the texture for resolving, whether or not anything is drawn. The window gets
// no framebuffer of its own.
void RenderTexture::BindAsTarget() {
    if (!IsWindow && !Framebuffer) CreateFramebuffer();
    if (SampledFramebuffer) {
        NeedsResolve = true;
        glBindFramebuffer(GL_FRAMEBUFFER, SampledFramebuffer.Id());
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
    }
    glViewport(0, 0, Dimensions.Width, Dimensions.Height);
}

void RenderTexture::BindAsTargetWith(RenderTexture& second) {
    if (SampleCount > 1 || second.SampleCount > 1 || second.Contents != TargetFormat::Color ||
        second.Size() != Size()) {
        LogError("a pass cannot draw into two textures of {} by {} pixels and {} by {}", Dimensions.Width,
                 Dimensions.Height, second.Dimensions.Width, second.Dimensions.Height);
        // The pass still runs, with its first output alone.
        return BindAsTarget();
    }
    if (!Framebuffer) CreateFramebuffer();
    if (!second.Handle) second.Bind(0);
    if (!PairedFramebuffer) {
        PairedFramebuffer = GlObject(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, PairedFramebuffer.Id());
        const GLenum attachment = Contents == TargetFormat::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, Handle.Id(), 0);
        if (DepthTexture && Contents == TargetFormat::ColorAndDepth) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, DepthTexture->Id(), 0);
        }
        // Which outputs are written belongs to the framebuffer, so setting it once, when the
        // framebuffer is made, is enough.
        constexpr std::array<GLenum, 2> outputs{GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
        glDrawBuffers(2, outputs.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, PairedFramebuffer.Id());
    // Attached each time: a texture that has been deleted since may have left its number to another.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, second.Handle.Id(), 0);
    // Completeness is checked only when the partner changes: textures 7, 9, 9 in turn are checked
    // twice. The number starts at 0, so the first partner is checked.
    if (std::exchange(PairedWith, second.Handle.Id()) != second.Handle.Id()) {
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            LogError("cannot draw into two textures of {} by {} pixels", Dimensions.Width, Dimensions.Height);
        }
    }
    glViewport(0, 0, Dimensions.Width, Dimensions.Height);
}

void RenderTexture::BindColorsAsTarget() {
    if (!DrawsIntoItsDepth()) return BindAsTarget();
    // CreateFramebuffer makes the colour framebuffer along with the main one, so testing the main
    // one covers both.
    if (!Framebuffer) CreateFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, ColorFramebuffer.Id());
    glViewport(0, 0, Dimensions.Width, Dimensions.Height);
}

void RenderTexture::Clear(Color color) {
    if (!GlContext::Exists()) return;
    BindAsTarget();
    glClearColor(color.r, color.g, color.b, color.a);
    // GL ignores the bit of a buffer that the target lacks, so one call serves every format.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Reads the resolved framebuffer, since GL cannot read pixels from a multisampled one, and leaves
// it bound. Rows come from the bottom up.
Image RenderTexture::ReadPixels() {
    Image image(Dimensions);
    if (!GlContext::Exists()) return image;
    Resolve();
    if (!IsWindow && !Framebuffer) CreateFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
    glReadPixels(0, 0, Dimensions.Width, Dimensions.Height, GL_RGBA, GL_UNSIGNED_BYTE, image.Bytes.data());
    return image;
}

// Rounds depth and samples just as RenderTexture does. Otherwise a request for 32 bits would never
// match a shelved texture of 24, and each loan would make a new one.
TemporaryTexture::TemporaryTexture(PixelSize size, TargetFormat format, int depthBits, int samples)
    : Loan(Service<TexturePool>().Lend(size / 1, format, depthBits <= 16 ? 16 : 24, Max(samples, 1))) {}

void Blit(Texture& source, RenderTexture& destination) {
    // A direct copy ends with the default framebuffer bound, a drawn one with the destination, so
    // bind a target before drawing on.
    if (auto* picture = dynamic_cast<RenderTexture*>(&source); picture && destination.CopyColorFrom(*picture)) return;
    Blit(source, destination, Service<BlitState>().Copy);
}

void Blit(Texture& source, RenderTexture& destination, const PixelArea& area) {
    Blit(source, destination, Service<BlitState>().Copy, 0, area);
}

namespace {

// Callers make sure that there is a GL context. `second` may be null, and `pass` is used as given,
// so it must not be negative.
void DrawPass(Texture& source, RenderTexture& destination, RenderTexture* second, const Material& material, int pass) {
    if (auto* picture = dynamic_cast<RenderTexture*>(&source)) {
        if (picture == &destination || picture == second) LogError("a pass cannot read the texture that it draws into");
        // Has to happen before the destination is bound, because resolving changes the binding.
        picture->Resolve();
    }
    static const Name mainTexture = "_MainTex", texelSize = "TexelSize";
    const ShaderGlobals& globals = Service<ShaderGlobals>();
    List<Name>& keywords = Service<BlitState>().Keywords;
    keywords = material.Keywords();
    keywords.insert(keywords.end(), globals.Keywords().begin(), globals.Keywords().end());
    // The variant is named by the material's keywords, the global ones and the pass, as "PASS 2"
    // for pass 2.
    keywords.emplace_back("PASS " + std::to_string(pass));

    if (second) destination.BindAsTargetWith(*second);
    else destination.BindAsTarget();
    const ShaderProgram* program = ShaderProgram::Find(material.Shader, keywords);
    // The destination is bound by now but keeps its picture.
    if (!program) return;
    const Vector2 size = source.Size().AsVector();
    program->Use();
    program->SetProperties({&material, &globals});
    // Set after the properties, so that the source is what the shader reads even if the material
    // has a "_MainTex" of its own.
    program->SetTexture(mainTexture, source);
    // A source of 200 by 100 pixels gives 0.005, 0.01, 200, 100: the step from one texel to the
    // next, then the size.
    program->Set(texelSize, Vector4{1 / size.x, 1 / size.y, size.x, size.y});
    SetBlendMode(material.Blend);
    DrawFullScreen();
}

} // namespace

void Blit(Texture& source, RenderTexture& destination, RenderTexture& second, const Material& material, int pass) {
    if (GlContext::Exists()) DrawPass(source, destination, &second, material, pass);
}

void Blit(Texture& source, RenderTexture& destination, const Material& material, int pass) {
    if (!GlContext::Exists()) return;
    if (pass < 0) {
        // Pass 0, looked up without the material's or global keywords, tells how many passes there
        // are. With 3, the loop draws 0, 1 and 2, each reading the same `source`; nothing is
        // cleared between them.
        const ShaderProgram* first = ShaderProgram::Find(material.Shader, std::array{Name("PASS 0")});
        if (!first) return;
        for (int each = 0; each < first->Passes(); ++each) Blit(source, destination, material, each);
        return;
    }
    DrawPass(source, destination, nullptr, material, pass);
}

// Draws one pass: a negative number is not spread over all passes here. The scissor test is off
// afterwards, even if it was on before.
void Blit(Texture& source, RenderTexture& destination, const Material& material, int pass, const PixelArea& area) {
    if (!GlContext::Exists()) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.X, area.Y, area.Width, area.Height);
    DrawPass(source, destination, nullptr, material, pass);
    glDisable(GL_SCISSOR_TEST);
}

// Only the material's own keywords are considered, not the global ones. Without a GL context the
// answer is false, whatever the shader declares.
bool HasProperty(const Material& material, Name property) {
    if (!GlContext::Exists()) return false;
    try {
        return ShaderSource(material.Shader, material.Keywords()).Declares(property);
    } catch (const Error&) {
        return false;
    }
}

} // namespace engine
