#include "game/ui/widgets/DigitCounter.h"

#include "engine/canvas/CanvasImage.h"

namespace game {

void DigitCounter::OnLoaded() {
    for (const auto& child : Object().Children()) Images.push_back(child->GetComponent<CanvasImage>());
}

void DigitCounter::Show(int value) {
    Counter(value, Images, Numbers);
    if (!LeadingZeros) HideLeadingZeros(value, Images);
}

void DigitCounter::Register(ClassTable<DigitCounter>& table) {
    table.Base<UIBase>();
    table.Field("Numbers", &DigitCounter::Numbers);
    table.Field("LeadingZeros", &DigitCounter::LeadingZeros);
}
ENGINE_REGISTER(DigitCounter);

} // namespace game
