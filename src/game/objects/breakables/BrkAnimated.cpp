/*
 * Swaps the whole model for the broken one, once, and from then on passes fatal hits to what the
 * object touches. Broken links the two halves: OnBreak sets it, and OnContactEnter ignores
 * contacts until then.
 */
#include "game/objects/breakables/BrkAnimated.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Contact.h"
#include "game/player/attacks/HitInfo.h"

namespace game {
namespace {

constexpr float HardContactSpeed = 5; ///< units per second

} // namespace

ENGINE_REGISTER(BrkAnimated);

void BrkAnimated::Register(ClassTable<BrkAnimated>& table) {
    table.Field("Animator", &BrkAnimated::Animator);
    table.Field("Object", &BrkAnimated::Object);
    table.Field("BrkObject", &BrkAnimated::BrkObject);
    table.Field("FX", &BrkAnimated::FX);
    table.ReadOnly("Broken", &BrkAnimated::Broken);
    table.Method("OnHit", &BrkAnimated::OnBreak);
    table.Method("OnEvent", &BrkAnimated::OnEvent);
}

void BrkAnimated::OnEvent(Name type) {
    if (type == "OnBreak") OnBreak();
}

void BrkAnimated::OnBreak() {
    if (std::exchange(Broken, true)) return;
    if (Object) Object->SetActive(false);
    if (BrkObject) BrkObject->SetActive(true);
    Animator->SetTrigger("On Trigger");
    Activate(FX);
}

void BrkAnimated::OnContactEnter(const Contact& contact) {
    if (!Broken) return;
    SceneObject& struck = contact.Other.Object();
    const bool isHard = Length(contact.RelativeVelocity) > HardContactSpeed;
    // A hard contact hits whatever was touched, a softer one just these two layers. At a relative
    // speed of 4 a wall is left alone, while an enemy is still hit, with zero force; at 6 both are
    // hit, with a force of length 12.
    if (!isHard && struck.GetLayer() != Layer("Enemy") && struck.GetLayer() != Layer("BreakableObj")) return;
    const Vector3 force = isHard ? contact.RelativeVelocity * 2 : Vector3::Zero;
    // The field Object hides the inherited method of that name, so the call has to name Component.
    struck.Send("OnHitDestroy", HitInfo{Component::Object(), force, HitInfo::FatalDamage});
}

} // namespace game
