/*
 * Finds or makes the component behind `Singleton<T>::Instance()`, which calls in here when its
 * slot has no live instance or is marked gone. The result is kept in the slot, so later calls skip
 * the search.
 */
#include "game/core/Singleton.h"

namespace game {

Component* SingletonSlot::FindOrCreate(const ClassInfo& type) {
    // `OnDestroyed` sets this flag, so a caller during shutdown must be ready for null.
    if (IsGone) {
        LogWarning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning "
                   "null.",
                   type.ClassName);
        return nullptr;
    }

    const auto found = ComponentsOfClass(type);
    if (found.empty()) {
        const auto holder = CreateObject(Format("(singleton) {}", type.ClassName));
        // Otherwise the next scene load would destroy the holder, and `OnDestroyed` would mark the
        // slot gone for good.
        holder->SurviveSceneLoads();
        Instance = holder->AddComponent(type);
        LogInfo("[Singleton] An instance of {} is needed in the scene, so '{}' was created to survive scene loads.",
                type.ClassName, holder->GetName());
        return Instance.Get();
    }

    Instance = found.front();
    if (found.size() > 1) {
        LogError("[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening "
                 "the scene might fix it.");
    } else {
        LogInfo("[Singleton] Using instance already created: {}", Instance->Object().GetName());
    }
    return Instance.Get();
}

} // namespace game
