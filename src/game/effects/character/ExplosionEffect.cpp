/*
 * Runs an explosion off the time since it started: the trigger collider is switched on for a short
 * window, then it and the hurting script are switched off, and the whole object is destroyed at
 * the end of its lifetime. The collider is not touched before the window opens, so it has to be
 * disabled in the object's data.
 */
#include "game/effects/character/ExplosionEffect.h"

#include "engine/physics/Collider.h"

namespace game {
namespace {

constexpr float HurtFrom = 0.025f, HurtUntil = 0.1f; ///< seconds after an explosion is spawned
constexpr float Lifetime = 2;                        ///< seconds that an explosion lasts

} // namespace

ENGINE_REGISTER(ExplosionEffect);

void ExplosionEffect::Register(ClassTable<ExplosionEffect>& table) {
    table.Field("HurtPlayerScript", &ExplosionEffect::HurtPlayerScript);
    table.Field("TriggerCollider", &ExplosionEffect::TriggerCollider);
}

void ExplosionEffect::SetTriggerCol(bool Enabled) {
    if (TriggerCollider) TriggerCollider->SetEnabled(Enabled);
}

void ExplosionEffect::OnStarted() {
    StartTime = Now();
    Destroy(Object(), Lifetime);
}

void ExplosionEffect::FrameTick() {
    const float t = Since(StartTime);
    // The later bound is tested first, since a time past 0.1 s is also past 0.025 s and would
    // otherwise keep the trigger on.
    if (t > HurtUntil) {
        if (HurtPlayerScript) HurtPlayerScript->SetEnabled(false);
        SetTriggerCol(false);
    } else if (t > HurtFrom) {
        SetTriggerCol(true);
    }
}

} // namespace game
