#pragma once

#include "engine/physics/Queries.h"
#include "game/player/attacks/HitInfo.h"

// What the attacks of characters and of projectiles have in common.

namespace game {

/// Sends the message to each collider's object, and says whether there was any collider.
bool SendToEach(const Overlaps& targets, Name message, const Argument& argument);

/// Sends "OnHit", or `message`, to each, with a push of strength `force` that points away from `source` and a
/// little upward.
bool ScatterFrom(const SceneObject& source, const Overlaps& targets, Ref<SceneObject> hitter, float force, int damage,
                 Name message = "OnHit");

bool IsInSight(Vector3 from, const SceneObject& target);

/// Of the objects with that tag which `accepts` lets through, the nearest that is closer than `reach`.
template <class Test> Ref<SceneObject> NearestWithTag(Name tag, Vector3 from, float reach, Test accepts) {
    Ref<SceneObject> nearest;
    for (SceneObject* candidate : ObjectsWithTag(tag)) {
        const float distance = Distance(from, candidate->Position());
        if (distance >= reach || !accepts(*candidate)) continue;
        nearest = candidate;
        reach = distance;
    }
    return nearest;
}

} // namespace game
