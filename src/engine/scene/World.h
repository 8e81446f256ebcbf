#pragma once

#include "engine/data/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/System.h"

namespace engine {

class SceneGraph;
class Scheduler;
class TickLists;

struct WorldOptions {
    std::vector<std::filesystem::path> DataFolders; ///< earlier ones hide later ones
    std::filesystem::path UserFolder;               ///< preferences and the save file; empty keeps nothing
    std::uint64_t Seed = 0;
};

/// The data folder and the baked media, found from where the running program lies.
std::vector<std::filesystem::path> InstalledDataFolders();

/// Everything of one run. The newest living world is the current one, on which the engine's free functions act.
class World {
public:
    explicit World(WorldOptions options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() {
        if (!Newest) ThrowNone();
        return *Newest;
    }

    /// Runs one frame that lasts `seconds` of real time.
    void RunFrame(double seconds = StepLength);

    /// The world's one `T`, made on first use and kept for the run. Both the engine's systems and the game's
    /// run-long values live here. A `System` takes part in frames from then on.
    template <class T> T& Service() {
        static const std::size_t slot = NewServiceSlot();
        if (slot < ServiceSlots.size() && ServiceSlots[slot]) return *static_cast<T*>(ServiceSlots[slot]);
        T* service = new T();
        if constexpr (std::is_base_of_v<System, T>) AddSystem(*service);
        AddService(slot, {service, [](void* owned) { delete static_cast<T*>(owned); }});
        return *service;
    }

    const WorldOptions Options;
    Clock Time;
    RandomGenerator Random;
    Resources Assets;
    SceneLoader Scenes{*this};

    /// Called after the late phase of every frame, to draw it.
    std::function<void()> Draw;

    /// Frames per second that a window should not exceed; 0 or less is no cap.
    int TargetFrameRate = 60;
    bool QuitRequested = false;

    SceneGraph& Graph() const { return *Objects; }
    Scheduler& Routines() const { return *Schedule; }
    TickLists& Ticks() const { return *Tickers; }

private:
    using OwnedService = std::unique_ptr<void, void (*)(void*)>;

    static std::size_t NewServiceSlot();
    void AddService(std::size_t slot, OwnedService service);
    void AddSystem(System& system);
    void RunPhase(void (System::*phase)());
    void RunStep();

    static inline World* Newest = nullptr;
    World* Older;
    std::vector<void*> ServiceSlots;
    std::vector<OwnedService> Services;
    std::vector<System*> Systems;
    std::vector<System*> NewSystems;
    std::unique_ptr<TickLists> Tickers;
    std::unique_ptr<Scheduler> Schedule;
    std::unique_ptr<SceneGraph> Objects;
};

template <class T> T& Service() { return World::Current().Service<T>(); }

inline float Now() { return World::Current().Time.Now(); }
inline float DeltaTime() { return World::Current().Time.DeltaTime(); }
inline float UnscaledNow() { return World::Current().Time.UnscaledNow(); }
inline float UnscaledDeltaTime() { return World::Current().Time.UnscaledDeltaTime(); }
inline float TimeScale() { return World::Current().Time.TimeScale; }
inline void SetTimeScale(float scale) { World::Current().Time.TimeScale = scale; }
inline RandomGenerator& Random() { return World::Current().Random; }
inline SceneLoader& Scenes() { return World::Current().Scenes; }

} // namespace engine
