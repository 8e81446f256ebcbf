/*
 * Swaps in the selected gem's picture and drives the row of gem slots through its show and hide
 * animations. Trigger opens the row and stamps the time, and Update closes it again once that time
 * has run out or no gem is selected. The slots are scaled only while the row is open.
 */
#include "game/ui/gauge/GemPanel.h"

namespace game {
namespace {
constexpr float ShowTime = 2; ///< seconds
constexpr float UnselectedScale = 0.65f;
constexpr float ScaleRate = 15;
} // namespace

ENGINE_REGISTER(GemPanel);

void GemPanel::Register(ClassTable<GemPanel>& table) {
    table.Field("GemHolder", &GemPanel::GemHolder);
    table.Field("GemPanelAnimator", &GemPanel::GemPanelAnimator);
    table.Field("GemPanelEffect", &GemPanel::GemPanelEffect);
    table.Field("GemSlots", &GemPanel::GemSlots);
    table.Field("GemImages", &GemPanel::GemImages);
}

void GemPanel::FillSlot(int gem) {
    if (const auto slot = SlotOf(gem)) slot->Sprite = GemImages[gem];
}

void GemPanel::Celebrate(int gem) {
    if (const auto slot = SlotOf(gem)) Instantiate(GemPanelEffect, slot->Object());
}

void GemPanel::Trigger() {
    GemPanelShowTime = Now();
    // A trigger while the row is open just restarts the two seconds, without playing the animation
    // again.
    if (!GemPanelShowed) GemPanelAnimator->SetTrigger("On Show");
    GemPanelShowed = true;
}

void GemPanel::Update(std::optional<int> selectedGem) {
    if (GemPanelShowed && (!selectedGem || Since(GemPanelShowTime) > ShowTime)) {
        GemPanelAnimator->SetTrigger("On Hide");
        GemPanelShowed = false;
    }
    GemHolder->SetEnabled(selectedGem.has_value());
    if (!selectedGem) return;
    GemHolder->Sprite = GemImages[*selectedGem];
    if (GemPanelShowed) EnlargeSlot(*selectedGem);
}

void GemPanel::EnlargeSlot(int gem) {
    for (const auto& slot : GemSlots) {
        // Ids count from 1 and slots from 0: for gem 3 the slot at index 2 grows to 1, the others
        // go to 0.65.
        const Vector3 goal = Vector3::One * (slot == SlotOf(gem) ? 1 : UnselectedScale);
        slot->Object().SetLocalScale(Lerp(slot->Object().LocalScale(), goal, ScaleRate * DeltaTime()));
    }
}

} // namespace game
