#include "engine/Scene.h"
#include "engine/core/Format.h"
#include "game/enemies/EnemyBase.h"
#include "game/objects/props/LooseProp.h"
#include "game/objects/rings/Ring.h"

#include <benchmark/benchmark.h>
#include <chrono>

// A headless frame of a real section as it is, against the same section with ten times its rings, crates and
// enemies: each copy stands beside its original, under the same parent, so that the same managers wake and put it
// to sleep. The player stands at the start.

namespace engine {
namespace {

constexpr int FramesToSettle = 120, FramesTimed = 600, Tries = 3;
constexpr float CopySpacing = 2.5f; ///< units between an object and its copies, which stand round it

/// The stage objects that a section has many of, by the folder of their templates.
struct Crowd {
    const ClassInfo& Class;
    std::string_view Folder;
};

/// Every live object of those kinds, by the template of its class. Those without one are left as they are.
std::vector<std::pair<Ref<SceneObject>, Asset<Template>>> CrowdOfSection() {
    const Crowd crowds[] = {{ClassOf<game::Ring>(), "DefaultPrefabs/Objects/Common/"},
                            {ClassOf<game::LooseProp>(), "DefaultPrefabs/Objects/Common/"},
                            {ClassOf<game::EnemyBase>(), "DefaultPrefabs/Enemies/"}};
    std::vector<std::pair<Ref<SceneObject>, Asset<Template>>> found;
    for (const Crowd& crowd : crowds) {
        for (Component* member : ComponentsOfClass(crowd.Class)) {
            const auto source = Load<Template>(Format("{}{}", crowd.Folder, member->Class().ClassName));
            if (source) found.emplace_back(member->Object(), source);
        }
    }
    return found;
}

/// Returns how many objects were copied.
int Multiply(int times) {
    const auto crowd = CrowdOfSection();
    for (const auto& [original, source] : crowd) {
        for (int copy = 1; copy < times; ++copy) {
            const float angle = 360.0f * copy / (times - 1);
            const Vector3 beside = Euler(0, angle, 0) * Vector3::Forward * CopySpacing;
            Instantiate(source, original->Position() + beside, original->Rotation(), original->Parent());
        }
    }
    for (Component* manager : ComponentsOfClass(*ClassInfo::Find("ObjectManager"))) manager->Object().Send("AddObject");
    return static_cast<int>(crowd.size());
}

/// Microseconds a frame. Kept apart, so that a profiler can count these frames alone.
[[gnu::noinline]] double TimedFrames(World& world) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < FramesTimed; ++frame) world.RunFrame();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / FramesTimed;
}

/// Microseconds a frame.
double TimeSection(std::string_view section, int times, int& copied) {
    const LogCapture quiet;
    World world({.DataFolders = InstalledDataFolders()});
    Scenes().LoadNow(section);
    world.RunFrame();
    copied = Multiply(times);
    for (int frame = 0; frame < FramesToSettle; ++frame) world.RunFrame();
    return TimedFrames(world);
}

void TenTimesTheObjects(benchmark::State& state, std::string_view section) {
    double once = Infinity, tenfold = Infinity;
    int copied = 0;
    for ([[maybe_unused]] auto iteration : state) {
        once = std::min(once, TimeSection(section, 1, copied));
        tenfold = std::min(tenfold, TimeSection(section, 10, copied));
    }
    state.counters["objects"] = copied;
    state.counters["once_us"] = once;
    state.counters["tenfold_us"] = tenfold;
    state.counters["ratio"] = tenfold / once;
}
BENCHMARK_CAPTURE(TenTimesTheObjects, hqz_a_vk, "hqz_a_vk")->Unit(benchmark::kMillisecond)->Iterations(Tries);
BENCHMARK_CAPTURE(TenTimesTheObjects, kzm_a_vk, "kzm_a_vk")->Unit(benchmark::kMillisecond)->Iterations(Tries);
BENCHMARK_CAPTURE(TenTimesTheObjects, rqf_a_vk, "rqf_a_vk")->Unit(benchmark::kMillisecond)->Iterations(Tries);

} // namespace
} // namespace engine
