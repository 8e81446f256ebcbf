/*
 * Delivers hits to a set of overlapped colliders and tests lines of sight. Both senders skip null
 * entries, yet their result depends only on whether the set was empty, so a set of nothing but
 * nulls still returns true.
 */
#include "game/player/attacks/Strikes.h"

#include "game/core/helpers/ExtensionMethods.h"
#include "game/core/helpers/Helper.h"

namespace game {
namespace {

constexpr Vector2 ScatterLift{0.1f, 0.25f}; ///< the least and the most rise for each unit outward

} // namespace

bool SendToEach(const Overlaps& targets, Name message, const Argument& argument) {
    for (const Ref<Collider>& target : targets) {
        if (target) target->Object().Send(message, argument);
    }
    return !targets.IsEmpty();
}

bool ScatterFrom(const SceneObject& source, const Overlaps& targets, Ref<SceneObject> hitter, float force, int damage,
                 Name message) {
    for (const Ref<Collider>& target : targets) {
        if (!target) continue;
        Vector3 away = Helper::MakePlanar(target->Position() - source.Position());
        // A target straight above or below the source leaves no planar direction to push along, so
        // the source's forward stands in.
        if (away == Vector3::Zero) away = Helper::MakePlanar(source.Forward());
        // Normalizing after the random lift keeps the push exactly `force` long, however steep it
        // turns out.
        const Vector3 push = Normalized(away + Vector3::Up * Helper::RandomWithin(ScatterLift));
        target->Object().Send(message, HitInfo{hitter, push * force, damage});
    }
    return !targets.IsEmpty();
}

bool IsInSight(Vector3 from, const SceneObject& target) {
    // The line runs to the target's position, so a blocking collider anywhere before that point
    // hides it.
    return !Linecast(from, target.Position(), ExtensionMethods::HomingBlock_Mask());
}

} // namespace game
