/*
 * Builds rows from a template and keeps two goals, the selected row and `ScrollGoal`, towards
 * which the bar and the content glide. `Select` changes the goals and the rows' looks at once,
 * while `LateFrameTick` does the moving. Distances count down from the top, so positions of rows
 * and bar are negated.
 */
#include "game/ui/widgets/MenuList.h"

namespace game {
namespace {

constexpr float GlideRate = 25;

void GlideTo(CanvasRect& rect, float y) {
    // Covers a share of what is left each frame: about 25 / 60 = 0.42 at 60 frames per second.
    // Unscaled time keeps menus moving while the game is paused.
    rect.SetAnchoredPosition(Lerp(rect.AnchoredPosition(), Vector2{0, y}, GlideRate * UnscaledDeltaTime()));
}

} // namespace

ENGINE_REGISTER(MenuList);

void MenuList::Register(ClassTable<MenuList>& table) {
    table.Field("RowTemplate", &MenuList::RowTemplate);
    table.Field("Entries", &MenuList::Entries);
    table.Field("Locked", &MenuList::Locked);
    table.Field("RowHeight", &MenuList::RowHeight);
    table.Field("Window", &MenuList::Window);
    table.Field("Content", &MenuList::Content);
    table.Field("Selector", &MenuList::Selector);
    table.Field("ScrollThumb", &MenuList::ScrollThumb);
}

void MenuList::OnCreated() {
    Selector->SetSize({Selector->Size().x, RowHeight});
    Selector->Object().SetActive(false);
    for (int entry = 0; entry < Entries.Count(); ++entry) AddRow(Entries[entry]).SetLocked(Locked.Contains(entry));
}

MenuRow& MenuList::AddRow(std::string_view label) {
    const auto object = Instantiate(RowTemplate, Content->Object());
    CanvasRect& rect = *object->GetComponent<CanvasRect>();
    rect.SetSize({rect.Size().x, RowHeight});
    // `Count()` is still the new row's index here, so this has to come before `emplace_back`.
    rect.SetAnchoredPosition({0, -TopOf(Count())});

    MenuRow& row = *Rows.emplace_back(object->GetComponent<MenuRow>());
    row.Label->Text = label;
    row.SetSelected(false);
    return row;
}

void MenuList::Select(std::optional<int> row) {
    if (row == Selected) return;
    // With nothing selected before, `row` must hold a value, and the bar jumps there instead of
    // gliding from an old place.
    if (Selected) Row(*Selected).SetSelected(false);
    else Selector->SetAnchoredPosition({0, -TopOf(*row)});
    Selected = row;
    Selector->Object().SetActive(row.has_value());
    if (row) Row(*row).SetSelected(true);

    // Whole rows only, with the selected one in the middle.
    const int rowsAbove = FloorToInt(WindowHeight() / RowHeight) / 2;
    // With rows of 60 in a window of 300, two rows stay above: selecting row 5 scrolls to 180.
    ScrollGoal = Clamp(TopOf(row.value_or(0) - rowsAbove), 0.0f, Overflow());
}

void MenuList::LateFrameTick() {
    if (Selected) GlideTo(*Selector, -TopOf(*Selected));
    GlideTo(*Content, ScrollGoal);
    ShowScrollBar(Content->AnchoredPosition().y);
}

void MenuList::ShowScrollBar(float scroll) {
    const bool scrolls = Overflow() > 0;
    ScrollThumb->Object().Parent()->SetActive(scrolls);
    if (!scrolls) return;
    const float length = TopOf(Count());
    // Anchors run upwards from 0 to 1: 600 of rows in a window of 300, scrolled by 150, give 0.25
    // to 0.75.
    ScrollThumb->SetAnchors({{0, 1 - (scroll + WindowHeight()) / length}, {1, 1 - scroll / length}});
}

} // namespace game
