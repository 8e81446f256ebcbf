/*
 * Times the making of a figure with 20 limbs, its destruction and the frame that follows, all in
 * one lasting world.
 */
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

void SpawnAndDestroy(benchmark::State& state) {
    World world({.DataFolders = InstalledDataFolders()});
    const Document document(R"({"name": "Figure", "children": [{"name": "Limb", "row": {"count": 20}}]})", "figure");
    // Read once, outside the loop, so that parsing is not timed.
    const Asset<Template> figure = Template::FromData(document.Root());
    for ([[maybe_unused]] auto iteration : state) {
        Destroy(Instantiate(figure));
        world.RunFrame();
    }
}
BENCHMARK(SpawnAndDestroy)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
