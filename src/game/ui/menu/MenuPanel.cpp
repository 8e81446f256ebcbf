#include "game/ui/menu/MenuPanel.h"

namespace game {
namespace {
constexpr float LeavingHaste = 2;    ///< so that the old page is gone before the new one has settled
constexpr float LeastChange = 0.01f; ///< of alpha in a frame, so that the easing ends
} // namespace

ENGINE_REGISTER(MenuPanel);

void MenuPanel::Register(ClassTable<MenuPanel>& table) {
    table.Field("Pages", &MenuPanel::Pages);
    table.Field("EntryPages", &MenuPanel::EntryPages);
    table.Field("Entries", &MenuPanel::Entries);
    table.Field("Away", &MenuPanel::Away);
    table.Field("Rate", &MenuPanel::Rate);
    table.Field("TakesTurns", &MenuPanel::TakesTurns);
}

void MenuPanel::OnCreated() {
    Rect = GetComponent<CanvasRect>();
    Group = GetComponent<CanvasGroup>();
    Home = Rect->AnchoredPosition();
    Group->Alpha = 0;
}

bool MenuPanel::BelongsTo(MenuPage page, int entry) const {
    return Pages.Contains(page) || (EntryPages.Contains(page) && Entries.Contains(entry));
}

bool MenuPanel::WaitsForTurn(MenuPage page, int entry) {
    if (!TakesTurns) return false;
    if (!std::exchange(HasFoundTurns, true) && Object().Parent()) {
        for (const auto& sibling : Object().Parent()->Children()) {
            const auto panel = sibling->GetComponent<MenuPanel>();
            if (panel && panel != this && panel->TakesTurns) Turns.push_back(panel);
        }
    }
    return std::ranges::any_of(Turns, [&](const Ref<MenuPanel>& other) {
        return other && other->Group->Alpha > 0 && !other->BelongsTo(page, entry);
    });
}

void MenuPanel::Follow(MenuPage page, int entry) {
    // One that comes waits, hidden, for the one in its place to be gone, so that the two never overlap.
    const bool isShown = BelongsTo(page, entry) && !WaitsForTurn(page, entry);
    const float goal = isShown ? 1 : 0;
    float& alpha = Group->Alpha;
    if (alpha == goal) return;
    const float share = Rate * (isShown ? 1 : LeavingHaste) * DeltaTime();
    alpha = MoveTowards(alpha, goal, Max(Abs(goal - alpha) * share, LeastChange));
    Rect->SetAnchoredPosition(Home + Away * (1 - alpha));
}

} // namespace game
