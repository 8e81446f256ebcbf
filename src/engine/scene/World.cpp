/*
 * Drives one run of the engine: it builds the world, takes it through its frames and pulls it down
 * in a fixed order. A frame runs its physics steps first, then the frame tick, routines,
 * animation, late tick and drawing, and ends with destruction and scene loads. Systems join in
 * through RunPhase. Services sit in a list in the order of their making, which sets the order of
 * their end, and in slots for quick lookup by type.
 */
#include "engine/scene/World.h"

#include "engine/core/Failure.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TickLists.h"

namespace engine {

std::vector<std::filesystem::path> InstalledDataFolders() {
    // This link is the Linux way to find the running program; read_symlink throws if it cannot be
    // read.
    const auto home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return {home / "data", home / "baked"};
}

Resources& Resources::Current() { return World::Current().Assets; }

// Members are initialized in the order of their declaration, so this world becomes the current one
// after Assets and Scenes are made, but before the tick lists, scheduler and scene graph.
World::World(WorldOptions options)
    : Options(std::move(options)), Random(Options.Seed), Assets(Options.DataFolders),
      Older(std::exchange(Newest, this)), Tickers(std::make_unique<TickLists>()),
      Schedule(std::make_unique<Scheduler>(Time)), Objects(std::make_unique<SceneGraph>(*this)) {}

World::~World() {
    // Components lean on the services, assets on the services that draw and play them, and later services on earlier.
    Draw = nullptr;
    Objects->Dissolve();
    Schedule.reset();
    Objects.reset();
    Assets.UnloadUnused();
    while (!Services.empty()) {
        // The entry leaves the list before its destructor runs. A service that the destructor asks
        // for first is appended and freed by a later turn of the loop.
        OwnedService last = std::move(Services.back());
        Services.pop_back();
        const void* address = last.get();
        last.reset();
        std::ranges::replace(ServiceSlots, address, nullptr);
    }
    // The next older world becomes current again, so nested worlds must end newest first.
    Newest = Older;
}

void World::RunFrame(double seconds) {
    Time.BeginFrame(seconds);
    Schedule->BeginFrame();
    RunPhase(&System::BeginFrame);
    while (Time.BeginStep()) RunStep();

    Tickers->Run(Hook::FrameTick);
    Schedule->RunAfterFrameTick();
    RunPhase(&System::Animate);
    Tickers->Run(Hook::LateFrameTick);
    RunPhase(&System::AfterLateTick);
    if (Draw) Draw();

    Schedule->RunAtEndOfFrame();
    Objects->DestroyWhatIsDue();
    Scenes.AdvanceBackgroundLoad();
    Scenes.RunPendingLoad();
    Objects->FreeDestroyed();
    RunPhase(&System::EndFrame);
    Time.EndFrame();
}

void World::RunStep() {
    RunPhase(&System::BeginStep);
    Tickers->Run(Hook::PhysicsTick);
    RunPhase(&System::Simulate);
    Schedule->RunAfterStep();
    RunPhase(&System::EndStep);
    Time.EndStep();
}

void World::RunPhase(void (System::*phase)()) {
    for (System* system : NewSystems) {
        // The upper bound puts a newcomer behind its equals: with orders 0, 0 and 5, a new 0 goes
        // third. A system made while a phase runs waits in NewSystems until the next phase, so the
        // walk below is not disturbed.
        Systems.insert(std::ranges::upper_bound(Systems, system->Order(), {}, &System::Order), system);
    }
    NewSystems.clear();
    for (System* system : Systems) {
        try {
            (system->*phase)();
        } catch (const std::exception& failure) {
            // As at a component's hook: the frame goes on, and malformed data still ends the run with its status.
            LogFailure(ClassInfo::NameOf(typeid(*system)).Text(), failure);
        }
    }
}

std::size_t World::NewServiceSlot() {
    // The count is shared by all worlds, so a type keeps its number in each of them, and a world's
    // slots can have null gaps.
    static std::size_t slots = 0;
    return slots++;
}

void World::AddService(std::size_t slot, OwnedService service) {
    if (slot >= ServiceSlots.size()) ServiceSlots.resize(slot + 1);
    // The service is already constructed here, so those that its constructor asked for stand
    // earlier in the list and outlive it.
    ServiceSlots[slot] = Services.emplace_back(std::move(service)).get();
}

void World::AddSystem(System& system) { NewSystems.push_back(&system); }

} // namespace engine
