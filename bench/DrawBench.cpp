/*
 * Times whole frames of a scene with a camera, a tiled floor and a thousand lit spheres. The scene
 * is instantiated once from JSON text, the world's draw callback renders its cameras into a render
 * texture, and each iteration runs one frame. The GL context is made first, so that it outlives
 * the world and the texture.
 */
#include "engine/Scene.h"
#include "engine/render/Render.h"
#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace engine {
namespace {

// Rows nest: 40 rows, 2 units apart in z, of 25 spheres, 2 apart in x, make the thousand, with x
// from -24 to 24.
constexpr std::string_view Crowd = R"({"children": [
  {"position": [0, 9, -14], "rotation": [20, 0, 0], "components": [{"type": "Camera"}]},
  {"position": [0, -0.5, 0], "components": [{"type": "MeshRenderer", "Mesh": {"shape": "box", "size": [400, 1, 400]},
    "Material": {"Pattern": "Tiles"}}]},
  {"position": [-24, 0.5, 0], "row": {"count": 40, "step": [0, 0, 2]}, "children": [
    {"row": {"count": 25, "step": [2, 0, 0]},
     "components": [{"type": "MeshRenderer", "Mesh": {"shape": "sphere", "tint": "#F2A33C"}}]}]}]})";

/// Whole frames at 1280x720 with the default quality: shadows, FXAA, bloom and grading.
void ThousandLitMeshes(benchmark::State& state) {
    const GlContext context;
    World world({.DataFolders = InstalledDataFolders()});
    const Document document(Crowd, "crowd");
    Instantiate(Template::FromData(document.Root()));
    RenderTexture output(Service<Screen>().Window, TargetFormat::Color);
    world.Draw = [&] {
        DrawCameras(output);
        // Waits for the GPU, so that its work counts in the frame's time and not just the queueing
        // of commands.
        glFinish();
    };

    // The first frame compiles the shaders.
    world.RunFrame();
    for ([[maybe_unused]] auto iteration : state) world.RunFrame();
    state.counters["draw calls"] = Service<DrawStats>().DrawCalls;
    state.counters["triangles"] = static_cast<double>(Service<DrawStats>().Triangles);
}
BENCHMARK(ThousandLitMeshes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace engine
