#include "engine/scene/SceneLoader.h"

#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/TickLists.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A background load goes by frames and not by the disk, so that every run takes the same course.
constexpr float ProgressPerFrame = BackgroundLoad::Ready / 3;

bool IsFile(std::string_view scene) { return scene.ends_with(".json"); }
std::string PathOf(std::string_view scene) { return Format("scenes/{}.json", scene); }

} // namespace

void SceneLoader::Load(std::string_view scene) {
    Pending = scene;
    Background = nullptr;
}

std::shared_ptr<BackgroundLoad> SceneLoader::LoadInBackground(std::string_view scene) {
    BackgroundScene = scene;
    return Background = std::make_shared<BackgroundLoad>();
}

bool SceneLoader::Exists(std::string_view scene) const {
    std::error_code ignored;
    return IsFile(scene) ? std::filesystem::is_regular_file(scene, ignored)
                         : Owner.Assets.FindFile(PathOf(scene)).has_value();
}

const Data& SceneLoader::Open(std::string_view scene) const {
    if (IsFile(scene)) return Owner.Assets.OpenDocument(scene).Root();
    const Document* document = Owner.Assets.FindDocument(PathOf(scene));
    if (!document) throw DataError(Format("data/{}: there is no such scene", PathOf(scene)));
    return document->Root();
}

void SceneLoader::LoadNow(std::string_view scene) {
    // A scene that was opened from a file goes by the file's name, and can be loaded again by it.
    if (Opened && scene == Active.Text()) return LoadNow(*Opened, Active);
    LoadNow(Open(scene), IsFile(scene) ? Name(std::filesystem::path(scene).stem().string()) : Name(scene));
}

void SceneLoader::LoadNow(const Data& scene, Name name) {
    // The old scene goes only once the new one has proved sound, its own checks included; until then both hold
    // their shared assets. A scene that fails is taken down by the builder.
    ObjectBuilder builder(Owner.Graph());
    builder.AddScene(scene);
    builder.CreateComponents();
    builder.Reveal();
    Owner.Graph().DestroyScene(builder.Roots());
    Active = name;
    Opened = &scene;
    builder.Awaken();

    std::erase_if(Listeners, [](const Listener& listener) { return !listener.Owner; });
    for (const Listener& listener : std::vector(Listeners)) {
        if (listener.Owner) Guarded(*listener.Owner, "its scene-loaded handler", [&] { listener.Handler(name); });
    }
    Owner.Ticks().StartWaiting();
}

void SceneLoader::OnSceneLoaded(Component& owner, std::function<void(Name)> handler) {
    Listeners.push_back({owner, std::move(handler)});
}

void SceneLoader::AdvanceBackgroundLoad() {
    if (!Background || Pending) return;
    if (Background->Progress < BackgroundLoad::Ready) {
        Background->Progress = MoveTowards(Background->Progress, BackgroundLoad::Ready, ProgressPerFrame * 1.001f);
    } else if (Background->AllowActivation) {
        *Background = {.Progress = 1, .IsDone = true};
        Load(BackgroundScene);
    }
}

void SceneLoader::RunPendingLoad() {
    const auto scene = std::exchange(Pending, std::nullopt);
    try {
        if (scene) LoadNow(*scene);
    } catch (const std::exception& failure) {
        LogFailure(Format("The scene {} could not be loaded", *scene), failure);
    }
}

} // namespace engine
