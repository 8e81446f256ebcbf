#include "game/effects/camera/PostProcessingAndroid.h"

namespace game {

ENGINE_REGISTER(PostProcessingAndroid);

void PostProcessingAndroid::Register(ClassTable<PostProcessingAndroid>& table) {
    table.ReadOnly("ScenesSeen", &PostProcessingAndroid::ScenesSeen);
}

void PostProcessingAndroid::OnStarted() {
    // The scene that brought it may be loaded again: one is enough.
    if (FindComponent<PostProcessingAndroid>().Get() != this) return Destroy(Object());
    Object().SurviveSceneLoads();
    Scenes().OnSceneLoaded(*this, [this](Name scene) { OnSceneLoaded(scene); });
}

void PostProcessingAndroid::OnSceneLoaded(Name) { ++ScenesSeen; }

} // namespace game
