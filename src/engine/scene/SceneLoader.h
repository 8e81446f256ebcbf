#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {

class World;

/// A load that runs beside play. It may be kept after the load has ended or been cancelled.
struct BackgroundLoad {
    /// Progress stops here until activation is allowed.
    static constexpr float Ready = 0.9f;

    float Progress = 0;
    bool AllowActivation = true;
    bool IsDone = false;
};

/// Replaces the scene. A scene is named ("MainMenu") or given as a file ("my/scene.json").
class SceneLoader {
public:
    explicit SceneLoader(World& world) : Owner(world) {}

    /// Lands at the end of the frame, and cancels a background load. A missing or malformed scene is logged
    /// then, and the present one stays.
    void Load(std::string_view scene);
    std::shared_ptr<BackgroundLoad> LoadInBackground(std::string_view scene);

    /// Loads at once; only between frames. Throws a `DataError`.
    void LoadNow(std::string_view scene);
    void LoadNow(const Data& scene, Name name);

    bool Exists(std::string_view scene) const;
    Name ActiveScene() const { return Active; }

    /// Calls `handler` with the name of each newly loaded scene, for as long as `owner` lives.
    void OnSceneLoaded(Component& owner, std::function<void(Name)> handler);

private:
    friend class World;
    struct Listener {
        Ref<Component> Owner;
        std::function<void(Name)> Handler;
    };

    void RunPendingLoad();
    void AdvanceBackgroundLoad();
    const Data& Open(std::string_view scene) const;

    World& Owner;
    Name Active;
    const Data* Opened = nullptr; ///< the description of the active scene
    std::optional<std::string> Pending;
    std::string BackgroundScene;
    std::shared_ptr<BackgroundLoad> Background;
    std::vector<Listener> Listeners;
};

} // namespace engine
