/*
 * Gives a hint on each accepted entry and uses its duration twice: to delay the closing animation
 * and to set `HintEnd`, which holds off the next reading.
 */
#include "game/objects/hints/Common_Hint.h"

#include "engine/animation/Animator.h"
#include "game/core/options/Settings.h"
#include "game/effects/SpawnEffect.h"
#include "game/player/PlayerBase.h"

namespace game {
namespace {

constexpr float RestSeconds = 1; ///< between two readings
constexpr Vector3 EffectLift{0, 0.15f, 0};

} // namespace

ENGINE_REGISTER(Common_Hint);

void Common_Hint::Register(ClassTable<Common_Hint>& table) {
    table.Base<ButtonIconBase>();
    table.Field("hintText", &Common_Hint::hintText);
    table.Field("hintGetFX", &Common_Hint::hintGetFX);
    table.Field("animator", &Common_Hint::animator);
    table.ReadOnly("HintEnd", &Common_Hint::HintEnd);
    table.Method("OnHintEnd", &Common_Hint::OnHintEnd);
}

void Common_Hint::OnStarted() {
    if (Settings::Options().Hints == 0) Destroy(Object());
}

void Common_Hint::OnVolumeEnter(Collider& other) {
    const auto player = GetLivingPlayer(other);
    // A hint shown at 10 s for 3 s sets `HintEnd` to 13, so entries before 14 s are ignored. The
    // initial minus infinity lets the first one through.
    if (Now() < HintEnd + RestSeconds || !player || hintText.empty()) return;

    const float seconds = ShowHint(*player, hintText);
    animator->SetTrigger("OnHint");
    // The name matches the method entry in Register.
    Invoke("OnHintEnd", seconds);
    HintEnd = Now() + seconds;
    SpawnEffect(hintGetFX, Position() + EffectLift);
}

void Common_Hint::OnHintEnd() { animator->SetTrigger("OnHintEnd"); }

} // namespace game
