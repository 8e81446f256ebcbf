/*
 * Keeps two independent flags, selected and locked, and derives the row's whole look from both
 * whenever either is set. The setters store their flag before calling `Restyle`, which reads them.
 */
#include "game/ui/widgets/MenuRow.h"

namespace game {
namespace {

constexpr float LockedAlpha = 0.55f;

} // namespace

ENGINE_REGISTER(MenuRow);

void MenuRow::Register(ClassTable<MenuRow>& table) {
    table.Field("Label", &MenuRow::Label);
    table.Field("Value", &MenuRow::Value);
    table.Field("Level", &MenuRow::Level);
    table.Field("Picture", &MenuRow::Picture);
    table.Field("Editor", &MenuRow::Editor);
    table.Field("Plain", &MenuRow::Plain);
    table.Field("Highlighted", &MenuRow::Highlighted);
    table.Field("Highlight", &MenuRow::Highlight);
    table.Field("Lock", &MenuRow::Lock);
}

void MenuRow::SetSelected(bool isSelected) {
    IsSelected = isSelected;
    Restyle();
}

void MenuRow::SetLocked(bool isLocked) {
    IsLocked = isLocked;
    Restyle();
}

void MenuRow::Restyle() {
    Label->Tint = IsSelected ? Highlighted : Plain;
    // Fades a tint that was just set afresh, so repeated calls don't fade it further: an alpha of
    // 1 gives 0.55 each time.
    if (IsLocked) Label->Tint.a *= LockedAlpha;
    if (Value) Value->Tint = Label->Tint;
    if (Highlight) Highlight->SetActive(IsSelected);
    if (Lock) Lock->SetActive(IsLocked);
}

} // namespace game
