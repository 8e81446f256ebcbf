#pragma once

#include "game/Engine.h"

namespace game {

/// What a run remembers about one singleton class.
struct SingletonSlot {
    Ref<Component> Instance;
    bool IsGone = false; ///< an instance was destroyed; no other is ever made

    /// Takes the instance that a scene holds, or else makes one that survives scene loads.
    Component* FindOrCreate(const ClassInfo& type);
};

/// The base of the managers that outlive a scene: `GameManager::Instance()->GameState`.
template <class T> class Singleton : public Component {
public:
    /// The one instance, made on first use. None once an instance has been destroyed.
    static Ref<T> Instance() {
        Slot& slot = Service<Slot>();
        Component* known = slot.IsGone ? nullptr : slot.Instance.Get();
        return static_cast<T*>(known ? known : slot.FindOrCreate(ClassOf<T>()));
    }

    void OnDestroyed() override { Service<Slot>().IsGone = true; }

private:
    struct Slot : SingletonSlot {};
};

} // namespace game
