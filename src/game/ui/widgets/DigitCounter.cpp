/*
 * Gathers the digit images from its children once on load, and later fills them from `Numbers`, so
 * `Show` has to come after `OnLoaded`.
 */
#include "game/ui/widgets/DigitCounter.h"

#include "engine/canvas/CanvasImage.h"

namespace game {

ENGINE_REGISTER(DigitCounter);

void DigitCounter::Register(ClassTable<DigitCounter>& table) {
    table.Base<UIBase>();
    table.Field("Numbers", &DigitCounter::Numbers);
    table.Field("LeadingZeros", &DigitCounter::LeadingZeros);
}

void DigitCounter::OnLoaded() {
    // Child order becomes digit order, so reordering them changes the number shown.
    for (const auto& child : Object().Children()) Images.push_back(child->GetComponent<CanvasImage>());
}

void DigitCounter::Show(int value) {
    Counter(value, Images, Numbers);
    if (!LeadingZeros) HideLeadingZeros(value, Images);
}

} // namespace game
