#pragma once

#include "engine/Physics.h"
#include "game/Engine.h"

namespace game {

/// A child of `parent` that holds one box-shaped trigger for the player, at a world pose.
inline SceneObject& AddTriggerBox(SceneObject& parent, Vector3 centre, Quaternion rotation, Vector3 size) {
    const auto holder = CreateObject("Trigger", parent);
    holder->SetLayer(Layer("TriggerCollider"));
    holder->SetPose(centre, rotation);
    const auto box = holder->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(size);
    return *holder;
}

} // namespace game
