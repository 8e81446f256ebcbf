/*
 * Rewrites the combo's bonus on each frame, and sets both rank pictures when a combo finishes.
 */
#include "game/ui/hud/Combo.h"

namespace game {
namespace {

constexpr int TopRank = 9;

} // namespace

ENGINE_REGISTER(Combo);

void Combo::Register(ClassTable<Combo>& table) {
    table.Field("Text", &Combo::Text);
    table.Field("Image", &Combo::Image);
    table.Field("HighlightImage", &Combo::HighlightImage);
    table.Field("Sprites", &Combo::Sprites);
    table.Field("ComboBonus", &Combo::ComboBonus);
}

// Sprites needs ten entries: level 12 is clamped to 9, and -1 to 0.
void Combo::OnComboFinish(int level) { Image->Sprite = HighlightImage->Sprite = Sprites[Clamp(level, 0, TopRank)]; }

void Combo::FrameTick() { Text->Text = std::to_string(ComboBonus); }

} // namespace game
