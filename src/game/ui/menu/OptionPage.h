#pragma once

#include "game/core/helpers/TextManager.h"
#include "game/ui/menu/OptionTables.h"

namespace game {

class MenuList;

/// The rows of one option page. It edits a working copy, which counts once it is saved; volumes are heard at once.
class OptionPage : public Component {
public:
    const OptionRow& Row(int index) const;
    int RowCount() const { return static_cast<int>(Table.Rows.size()); }
    const Settings::GameSettings& Edited() const { return WorkingCopy; }
    std::string_view SavedNotice() const { return Table.SavedNotice; }

    /// None while the page is only on show.
    void Select(std::optional<int> row);
    void Step(int row, int direction);

    /// Stores and applies the page's options if any was edited, and says whether one was.
    bool SaveChanges();

    void OnStarted() override;
    static void Register(ClassTable<OptionPage>& table);

private:
    void FollowPreset(int selectedRow);
    void WriteIntoSettings() const;
    void ShowValues() const;

    MenuPage Page = MenuPage::VideoTab;
    Ref<MenuList> Rows;

    OptionTable Table;
    TextTable OptionsText;
    Settings::GameSettings WorkingCopy;
    bool OptionHasChanged = false;
};

} // namespace game
