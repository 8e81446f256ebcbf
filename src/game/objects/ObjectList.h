#pragma once

#include "game/Engine.h"

namespace game {

/// Objects that a designer lists. Any of them may have been destroyed since; the functions here skip those.
using ObjectList = List<Ref<SceneObject>>;

inline void Activate(const ObjectList& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(true);
    }
}

inline void FlipActive(SceneObject& object) { object.SetActive(!object.IsActiveSelf()); }

inline void FlipActive(const ObjectList& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) FlipActive(*object);
    }
}

/// Sends a message that a designer may have left empty. It carries a 0, for the methods that take a number.
inline void SendOptional(Ref<SceneObject> receiver, Name message) {
    if (receiver && !message.IsEmpty()) receiver->Send(message, 0);
}

} // namespace game
