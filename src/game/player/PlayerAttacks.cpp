/*
 * Carries out the player's area attacks and picks the targets for its aimed ones. The attacks
 * gather the colliders in a sphere and send their objects a message, so the receiver decides what
 * a hit, a deflection or a pull does to it. The target searches go through tagged objects and keep
 * those inside the lock-on volume of the move in question. They only read the player's state;
 * storing the result is left to the caller.
 */
#include "game/player/PlayerBase.h"

#include "game/core/helpers/ExtensionMethods.h"
#include "game/player/attacks/Strikes.h"

namespace game {
namespace {

using ExtensionMethods::C_LockOn_Homing;
using ExtensionMethods::C_LockOn_Laser;
using ExtensionMethods::C_LockOn_Psycho;

constexpr int MostLaserTargets = 8;

// Enemies are told by layer, because the "HomingTarget" tag is also worn by other things, such as
// the ball of a wind switch.
bool IsEnemy(const SceneObject& target) { return target.GetLayer() == Layer("Enemy"); }

} // namespace

bool PlayerBase::AttackSphere(Vector3 position, float radius, Vector3 force, int damage) {
    return SendToEach(OverlapSphere(position, radius, AttackMask), "OnHit", HitInfo{Object(), force, damage});
}

bool PlayerBase::JumpAttackSphere(Vector3 position, float radius, Vector3 force, int damage) {
    return SendToEach(OverlapSphere(position, radius, JumpAttack_Mask()), "OnHit", HitInfo{Object(), force, damage});
}

bool PlayerBase::HomingAttackSphere(Vector3 position, float radius, Vector3 force, int damage, Name message,
                                    int context) {
    const Overlaps targets = OverlapSphere(position, radius, AttackMask);
    for (const Ref<Collider>& target : targets) {
        // The reference is tested before each send, since a message may already have removed the
        // target.
        if (target && !message.IsEmpty()) target->Object().Send(message, context);
        if (target) target->Object().Send("OnHit", HitInfo{Object(), force, damage});
    }
    return !targets.IsEmpty();
}

bool PlayerBase::AttackSphere_Dir(Vector3 position, float radius, float force, int damage) {
    // The force is a plain number here because its direction differs for each target.
    return ScatterFrom(Object(), OverlapSphere(position, radius, AttackMask), Object(), force, damage);
}

bool PlayerBase::DeflectSphere(Vector3 position, float radius) {
    return SendToEach(OverlapSphere(position, radius, LayerMask::All()), "OnDeflect", Object());
}

bool PlayerBase::AttractSphere(float radius) {
    return SendToEach(OverlapSphere(BodyCentre(), radius, LayerMask::All()), "OnAttract", Object());
}

Ref<SceneObject> PlayerBase::FindHomingTarget(bool onlyEnemy) const {
    constexpr float reach = 2 * C_LockOn_Homing.Far.z;
    const auto canHome = [&](const SceneObject& target) { return CanSetHomingTarget(target, onlyEnemy); };
    const auto target = NearestWithTag("HomingTarget", Position(), reach, canHome);
    // Rails are a fallback: any eligible ordinary target wins, even over a nearer rail. With
    // `onlyEnemy` they are not searched at all, and the result may be null.
    return target || onlyEnemy ? target : NearestWithTag("RailHomingTarget", Position(), reach, canHome);
}

bool PlayerBase::CanSetHomingTarget(const SceneObject& target, bool onlyEnemy) const {
    return C_LockOn_Homing.Inside(Object(), target.Position()) && IsInSight(Position(), target) &&
           (!onlyEnemy || IsEnemy(target));
}

Ref<SceneObject> PlayerBase::FindPsychoTarget() const {
    return NearestWithTag("HomingTarget", Position(), 2 * C_LockOn_Psycho.Far.z, [&](const SceneObject& target) {
        return C_LockOn_Psycho.Inside(Object(), target.Position()) && IsEnemy(target);
    });
}

List<Ref<SceneObject>> PlayerBase::FindLaserTarget() const {
    List<Ref<SceneObject>> targets;
    for (SceneObject* candidate : ObjectsWithTag("HomingTarget")) {
        const Vector3 place = candidate->Position();
        // Reach is half the volume's depth, measured from the body's centre: a depth of 40 would
        // admit targets nearer than 20.
        const bool inReach = Distance(BodyCentre(), place) < C_LockOn_Laser.Far.z / 2;
        if (inReach && C_LockOn_Laser.Inside(Object(), place) && IsEnemy(*candidate)) targets.emplace_back(candidate);
        // The search stops at the limit, so a crowd yields the first eight in tag order, not the
        // nearest eight.
        if (targets.Count() == MostLaserTargets) break;
    }
    return targets;
}

} // namespace game
