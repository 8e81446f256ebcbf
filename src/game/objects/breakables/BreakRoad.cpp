/*
 * Holds the collapse animation at speed 0 from the start and lets it run when OnHit or
 * OnEventSignal reaches Collapse. The Collapsed flag joins the two methods and makes later
 * messages do nothing.
 */
#include "game/objects/breakables/BreakRoad.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/player/attacks/HitInfo.h"

namespace game {

ENGINE_REGISTER(BreakRoad);

void BreakRoad::Register(ClassTable<BreakRoad>& table) {
    table.Base<ObjectBase>();
    table.Field("Animator", &BreakRoad::Animator);
    table.Field("Audio", &BreakRoad::Audio);
    table.Field("Audio2", &BreakRoad::Audio2);
    table.Field("CollapseFX", &BreakRoad::CollapseFX);
    table.Field("EnemiesToKill", &BreakRoad::EnemiesToKill);
    table.ReadOnly("Collapsed", &BreakRoad::Collapsed);
    table.Method("OnHit", &BreakRoad::Collapse);
    table.Method("OnEventSignal", &BreakRoad::Collapse);
}

void BreakRoad::OnStarted() {
    // Had Collapse already run, a 0 here would freeze the animation that it set going.
    if (!Collapsed) Animator->Speed = 0;
}

void BreakRoad::Collapse() {
    if (std::exchange(Collapsed, true)) return;
    Audio->Play();
    Audio2->Play();
    Animator->Speed = 1;
    if (CollapseFX) CollapseFX->SetActive(true);
    // The member list is emptied before the first send, so the loop walks a list of its own that
    // no receiver can change.
    for (const Ref<SceneObject>& enemy : std::exchange(EnemiesToKill, {})) {
        if (enemy) enemy->Send("OnHit", HitInfo{Object(), {}, HitInfo::FatalDamage});
    }
}

} // namespace game
