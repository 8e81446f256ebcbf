/*
 * Shows the rows of one option page and edits them in a working copy of the settings. Step changes
 * that copy through the row, and ShowValues writes it back to the widgets. SaveChanges carries the
 * page's own options into the shared settings, then stores and applies them. On the style page
 * Select also keeps the preset and the styles in agreement.
 */
#include "game/ui/menu/OptionPage.h"

#include "game/core/helpers/Helper.h"
#include "game/ui/widgets/MenuList.h"

namespace game {
namespace {

constexpr int CustomPreset = 2; ///< the presets before it set every style to their own number

} // namespace

ENGINE_REGISTER(OptionPage);

void OptionPage::Register(ClassTable<OptionPage>& table) {
    table.Field("Page", &OptionPage::Page);
    table.Field("Rows", &OptionPage::Rows);
}

void OptionPage::OnStarted() {
    Table = OptionTable::Of(Page);
    OptionsText = TextManager::AsDictionary("msg_options_demo");
    WorkingCopy = Settings::Options();
    // Rows are added in table order, so one index serves both the table and the list.
    for (const OptionRow& row : Table.Rows) Rows->AddRow(row.Title).Editor->SetActive(row.IsEditable());
    ShowValues();
}

const OptionRow& OptionPage::Row(int index) const {
    if (index < 0 || index >= RowCount()) ThrowOutOfRange(index, Table.Rows.size());
    return Table.Rows[static_cast<std::size_t>(index)];
}

void OptionPage::Select(std::optional<int> row) {
    Rows->Select(row);
    if (row && Page == MenuPage::UIConfig) FollowPreset(*row);
}

void OptionPage::Step(int row, int direction) {
    Row(row).Step(WorkingCopy, direction);
    OptionHasChanged = true;
    // Volumes reach the shared settings at once, but the change flag stays set, so closing the
    // page still saves them.
    if (Page == MenuPage::AudioTab) WriteIntoSettings();
    ShowValues();
}

/// On its own row the preset sets the styles; on theirs, a style that differs makes it a custom one.
void OptionPage::FollowPreset(int selectedRow) {
    int& preset = WorkingCopy.UIPreset;
    // A custom preset imposes nothing, so the styles may then differ freely.
    if (preset < 0 || preset >= CustomPreset) return;
    // The style rows are exactly those before the preset's row, so its index is also their count.
    // Each must hold a Choice, or std::get throws.
    const auto styles = Table.Rows.first(StylePresetRow);
    const auto style = [&](const OptionRow& row) -> int& {
        return WorkingCopy.*std::get<OptionRow::Choice>(row.Option);
    };
    // EditRows selects a row every frame, so this spares rewriting the values while nothing
    // differs.
    if (std::ranges::all_of(styles, [&](const OptionRow& row) { return style(row) == preset; })) return;

    // With preset 1, setting one style to 0 on its own row turns the preset into 2. Stepping the
    // preset from 0 to 1 sets every style to 1.
    if (selectedRow != StylePresetRow) preset = CustomPreset;
    else std::ranges::for_each(styles, [&](const OptionRow& row) { style(row) = preset; });
    ShowValues();
}

bool OptionPage::SaveChanges() {
    // Clears the flag as it reads it, so closing again without an edit saves nothing.
    if (!std::exchange(OptionHasChanged, false)) return false;
    WriteIntoSettings();
    Settings::Instance()->SaveSettings();
    Settings::Instance()->SetGlobalSettings();
    return true;
}

void OptionPage::WriteIntoSettings() const {
    // Copies only this page's options. The working copy was taken at the start, and its other
    // values may be older than what another page has saved since.
    for (const OptionRow& row : Table.Rows) row.Copy(WorkingCopy, Settings::Options());
}

void OptionPage::ShowValues() const {
    for (int index = 0; index < RowCount(); ++index) {
        const OptionRow& row = Row(index);
        const MenuRow& shown = Rows->Row(index);
        if (const auto level = row.LevelIn(WorkingCopy)) shown.Level->SetValue(*level);
        else
            shown.Value->Text =
                Helper::GetValue(OptionsText, row.Labels[static_cast<std::size_t>(row.ValueIn(WorkingCopy))]);
    }
}

} // namespace game
