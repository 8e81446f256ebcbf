#include "engine/Scene.h"
#include "engine/core/Format.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

constexpr int FramesToFallAsleep = 60;

/// Springs in a row far from the player, which their manager puts to sleep.
constexpr std::string_view Sleepers = R"({{"components": [{{"type": "ObjectManager"}}], "children": [
  {{"template": "DefaultPrefabs/Objects/Common/Spring", "position": [2000, 0, 0],
    "row": {{"count": {}, "step": [0, 0, 3]}}}}]}})";

/// A frame at the start of a real section, with so many more objects asleep. Should hardly grow with their number.
void FrameOfSleepingObjects(benchmark::State& state) {
    const LogCapture quiet;
    World world({.DataFolders = InstalledDataFolders()});
    Scenes().LoadNow("hqz_a_vk");
    const Document document(Format(Sleepers, static_cast<int>(state.range(0))), "sleepers");
    Instantiate(Template::FromData(document.Root()));
    for (int frame = 0; frame < FramesToFallAsleep; ++frame) world.RunFrame();
    for ([[maybe_unused]] auto iteration : state) world.RunFrame();
}
BENCHMARK(FrameOfSleepingObjects)->Arg(500)->Arg(5000)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace engine
