/*
 * Closes or shatters a glass panel on messages from outside, and stretches a rail when it starts.
 * Each of the three happens once, held by its own flag, and closing does not affect breaking.
 */
#include "game/setpieces/waterbase/Glass.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/core/helpers/ExtensionMethods.h"

namespace game {

ENGINE_REGISTER(Uxe_Glass);
ENGINE_REGISTER(Uxe_Rail);

void Uxe_Glass::Register(ClassTable<Uxe_Glass>& table) {
    table.Base<ObjectBase>();
    table.Field("Speed", &Uxe_Glass::Speed);
    table.Field("Audio", &Uxe_Glass::Audio);
    table.Field("Animator", &Uxe_Glass::Animator);
    table.Field("Glass", &Uxe_Glass::Glass);
    table.Field("BrokenPrefab", &Uxe_Glass::BrokenPrefab);
    table.ReadOnly("Close", &Uxe_Glass::Close);
    table.ReadOnly("Broken", &Uxe_Glass::Broken);
    table.Method("OnEventSignal", &Uxe_Glass::OnEventSignal);
    table.Method("OnHit", &Uxe_Glass::OnHit);
}

void Uxe_Glass::OnEventSignal() {
    if (std::exchange(Close, true)) return;
    Animator->SetTrigger("On Close");
    Animator->Speed = Speed;
    if (Audio) Audio->Play();
}

void Uxe_Glass::OnHit(const HitInfo& hit) {
    if (Broken || !Glass) return;
    Broken = true;
    // Read before the pane is destroyed; the pieces appear there and receive the same hit, so they
    // can react to it.
    const Vector3 place = Glass->Position();
    Destroy(Glass);
    const auto pieces = Instantiate(BrokenPrefab, place, Rotation());
    ExtensionMethods::SetBrokenColFix(*pieces, Object());
    pieces->Send("OnCreate", hit);
}

void Uxe_Rail::Register(ClassTable<Uxe_Rail>& table) {
    table.Field("Scale", &Uxe_Rail::Scale);
    table.Field("IsScaled", &Uxe_Rail::IsScaled);
}

void Uxe_Rail::OnStarted() {
    // A rail with IsScaled already set keeps its size.
    if (std::exchange(IsScaled, true)) return;
    // Replaces z and does not multiply it: (1, 1, 2) with Scale 4 becomes (1, 1, 4).
    Object().SetLocalScale(Object().LocalScale().WithZ(Scale));
}

} // namespace game
