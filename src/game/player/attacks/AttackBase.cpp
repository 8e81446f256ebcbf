/*
 * Finds the colliders in a sphere around this object and sends a hit to their objects, partly
 * through the shared helpers of Strikes. `Player` and `AttackMask` are read at the moment of the
 * call, so both must be set before an attack.
 */
#include "game/player/attacks/AttackBase.h"

#include "game/core/helpers/ExtensionMethods.h"
#include "game/enemies/EnemyBase.h"
#include "game/player/attacks/Strikes.h"

namespace game {
namespace {

constexpr float TargetReach = 7.5f;

} // namespace

ENGINE_REGISTER(AttackBase);

void AttackBase::Register(ClassTable<AttackBase>& table) {
    table.Field("AttackMask", &AttackBase::AttackMask);
    table.Field("Player", &AttackBase::Player);
}

LayerMask AttackBase::HomingBlock_Mask() { return ExtensionMethods::HomingBlock_Mask(); }

bool AttackBase::AttackSphere(float speed, int damage, Name message, float radius) {
    return SendToEach(OverlapSphere(Position(), radius, AttackMask), message,
                      HitInfo{Player, Forward() * speed, damage});
}

bool AttackBase::PsychicAttackSphere(float speed, float radius) {
    const Overlaps targets = OverlapSphere(Position(), radius, AttackMask);
    for (const Ref<Collider>& target : targets) {
        if (!target) continue;
        const auto enemy = target->GetComponent<EnemyBase>();
        // An enemy whose `Stuned` is already set takes the ordinary hit with 1 damage, as does any
        // object without an `EnemyBase`.
        if (enemy && !enemy->Stuned) target->Object().Send("OnFlash");
        else target->Object().Send("OnHit", HitInfo{Player, Forward() * speed, 1});
    }
    return !targets.IsEmpty();
}

bool AttackBase::AttackSphere_Dir(float radius, float spreadMultp) {
    // `AttackMask` plays no part here. `spreadMultp` is the strength of the push, not an angle,
    // and the damage is fixed at 1.
    return ScatterFrom(Object(), OverlapSphere(Position(), radius, LayerMask::All()), Player, spreadMultp, 1);
}

Ref<SceneObject> AttackBase::FindTarget() const {
    // A target at exactly 7.5 units is already out of reach. The result is null if no target
    // passes both tests.
    return NearestWithTag("HomingTarget", Position(), TargetReach,
                          [this](const SceneObject& target) { return IsInSight(Position(), target); });
}

} // namespace game
