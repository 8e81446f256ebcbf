#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasImage.h"
#include "game/Engine.h"

namespace game {

/// The selected gem, and the row of all gems that shows for a moment when the selection changes.
class GemPanel : public Component {
public:
    /// Puts a gem into its slot. An id that is no gem's is ignored.
    void FillSlot(int gem);

    /// Plays the effect of a newly found gem on its slot.
    void Celebrate(int gem);

    void Trigger();

    /// `selectedGem` is none for a character without gems.
    void Update(std::optional<int> selectedGem);
    bool IsShown() const { return GemPanelShowed; }

    static void Register(ClassTable<GemPanel>& table);

private:
    Ref<CanvasImage> SlotOf(int gem) const { return gem > 0 ? GemSlots.OrNone(gem - 1) : nullptr; }
    void EnlargeSlot(int gem);

    Ref<CanvasImage> GemHolder;
    Ref<Animator> GemPanelAnimator;
    Asset<Template> GemPanelEffect;
    List<Ref<CanvasImage>> GemSlots;
    List<Asset<Sprite>> GemImages; ///< by gem id
    bool GemPanelShowed = false;
    float GemPanelShowTime = 0;
};

} // namespace game
