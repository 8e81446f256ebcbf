#include "engine/canvas/DrawFrame.h"

#include "engine/Scene.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/render/PassTimes.h"
#include "engine/render/Render.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/VertexArray.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

constexpr int IndicesPerQuad = 6;

/// Painted quads in GL's memory.
class QuadBuffer {
public:
    void Upload(std::span<const Painter::Quad> quads) {
        if (quads.size() > Capacity) MakeIndices(2 * quads.size());
        Array.SetVertices(std::as_bytes(quads));
    }

    void Draw(const Painter::Batch& batch) const {
        Array.Draw(batch.FirstQuad * IndicesPerQuad, batch.QuadCount * IndicesPerQuad);
    }

private:
    using Vertex = Painter::Vertex;

    void MakeIndices(std::size_t quads) {
        std::vector<std::uint32_t> indices;
        for (std::uint32_t quad = 0; quad < quads; ++quad) {
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
        }
        Array.SetIndices(indices);
        Capacity = quads;
    }

    VertexArray Array{sizeof(Vertex),
                      {{2, offsetof(Vertex, Position)},
                       {2, offsetof(Vertex, Uv)},
                       {4, offsetof(Vertex, Tint)},
                       {1, offsetof(Vertex, Reading)}}};
    std::size_t Capacity = 0;
};

void RunGuiHooks() {
    static const std::vector<const ClassInfo*> classes = ClassInfo::All();
    for (const ClassInfo* type : classes) {
        // A hook may add or remove components, so the list is looked up anew each time.
        for (std::size_t index = 0; type->Has(Hook::Gui) && index < ComponentsOfClass(*type).size(); ++index) {
            Component& component = *ComponentsOfClass(*type)[index];
            if (&component.Class() != type || !component.IsEnabled()) continue;
            Guarded(component, "OnGuiPass", [&] { component.OnGuiPass(); });
        }
    }
}

/// Lays out the screen's canvases as quads, and hands them to GL, which draws none of them yet.
void PaintCanvases(PixelSize outputSize) {
    const Vector2 screen = Service<Screen>().Size().AsVector();
    Painter& painter = Service<Painter>();
    painter.Clear();
    for (Canvas* canvas : Service<CanvasSystem>().ScreenCanvases()) {
        painter.Paint(*canvas, {}, outputSize.AsVector().y / screen.y);
    }
    if (!painter.Quads().empty()) Service<QuadBuffer>().Upload(painter.Quads());
}

/// Draws the quads that the canvases were last painted as into the target bound.
void DrawPainted() {
    const Vector2 screen = Service<Screen>().Size().AsVector();
    const Painter& painter = Service<Painter>();
    static const Name shader = "Canvas", pixelToClip = "PixelToClip", texture = "_MainTex";
    const ShaderProgram* program = painter.Quads().empty() ? nullptr : ShaderProgram::Find(shader);
    if (!program) return;
    program->Use();
    program->Set(pixelToClip, Vector4{2 / screen.x, 2 / screen.y});
    program->SetProperties({});
    SetBlendMode(BlendMode::Alpha);
    const QuadBuffer& buffer = Service<QuadBuffer>();
    for (const Painter::Batch& batch : painter.Batches()) {
        if (batch.Page) program->SetTexture(texture, *batch.Page);
        buffer.Draw(batch);
    }
    SetBlendMode(BlendMode::Opaque);
}

} // namespace

// The unseen drawing is finished here, while the loading screen still shows: a renderer that draws its pixels after
// the calls have been sent would otherwise spend it in the first frame of play.
void PrepareFrame() {
    PrepareToDraw();
    if (!GlContext::Exists()) return;
    const TemporaryTexture unseen(Service<Screen>().Window, TargetFormat::ColorAndDepth);
    unseen->BindAsTarget();
    PaintCanvases(unseen->Size());
    DrawPainted();
    glFinish();
}

// The canvases are laid out while the renderer still fills the scene's pixels, and drawn over the finished picture.
void DrawFrame(RenderTexture& output) {
    DrawCameras(output, [&output] {
        const PassTimes::Scope timing("HUD");
        RunGuiHooks();
        PaintCanvases(output.Size());
    });
    const PassTimes::Scope timing("HUD");
    DrawPainted();
}

} // namespace engine
