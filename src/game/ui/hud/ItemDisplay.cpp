/*
 * Animates one item icon by physics steps, from its growth out of nothing to its own destruction.
 * Padding is read on every step, so raising it makes the icon glide on to its new place.
 */
#include "game/ui/hud/ItemDisplay.h"

namespace game {
namespace {
constexpr float ShiftRate = 15;
constexpr float GrowRate = 12;
constexpr float ShowTime = 4;     ///< seconds
constexpr float FadeSpeed = 2.5f; ///< alpha per second
} // namespace

ENGINE_REGISTER(ItemDisplay);

void ItemDisplay::Register(ClassTable<ItemDisplay>& table) {
    table.Field("image", &ItemDisplay::image);
    table.ReadOnly("StartTime", &ItemDisplay::StartTime);
}

void ItemDisplay::OnCreated() {
    Object().SetLocalScale(Vector3::Zero);
    StartTime = Now();
}

void ItemDisplay::PhysicsTick() {
    // A 64 pixel wide icon with Padding 2 heads for x = -128.
    const Vector2 place{-image->Size().x * static_cast<float>(Padding), 0};
    image->SetAnchoredPosition(Lerp(image->AnchoredPosition(), place, ShiftRate * StepLength));

    const float overdue = Since(StartTime) - ShowTime;
    if (overdue <= 0) return EaseScale(Vector3::One, GrowRate * StepLength);
    // The pull strengthens with time: 0.04 after 0.1 seconds, 0.64 after 0.4, when an alpha that
    // began at 1 runs out.
    EaseScale(Vector3::Zero, 4 * Square(overdue));
    image->Tint.a -= FadeSpeed * StepLength;
    if (image->Tint.a < 0) Destroy(Object());
}

void ItemDisplay::EaseScale(Vector3 goal, float factor) {
    Object().SetLocalScale(Lerp(Object().LocalScale(), goal, factor));
}

} // namespace game
