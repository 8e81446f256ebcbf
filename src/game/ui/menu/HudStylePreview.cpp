/*
 * Previews the chosen HUD styles by switching on one picture per option. The loading screen row
 * replaces the whole stage with a loading picture.
 */
#include "game/ui/menu/HudStylePreview.h"

#include "game/ui/menu/OptionTables.h"

namespace game {
namespace {

void ShowOnly(const List<Ref<SceneObject>>& pictures, int value) {
    // A value outside the list, such as -1, switches every picture off.
    for (int index = 0; index < pictures.Count(); ++index) pictures[index]->SetActive(index == value);
}

} // namespace

ENGINE_REGISTER(HudStylePreview);

void HudStylePreview::Register(ClassTable<HudStylePreview>& table) {
    table.Field("Stage", &HudStylePreview::Stage);
    table.Field("Displays", &HudStylePreview::Displays);
    table.Field("TextBoxes", &HudStylePreview::TextBoxes);
    table.Field("PauseMenus", &HudStylePreview::PauseMenus);
    table.Field("LoadingScreens", &HudStylePreview::LoadingScreens);
    table.Field("ItemRow", &HudStylePreview::ItemRow);
}

void HudStylePreview::Show(const Settings::GameSettings& options, int selectedRow) const {
    const bool showsLoading = selectedRow == StyleLoadingScreenRow;
    Stage->SetActive(!showsLoading);
    ShowOnly(LoadingScreens, showsLoading ? options.LoadingScreenType : -1);
    // These are set even while the stage is hidden, so they already match the options when it
    // comes back.
    ShowOnly(Displays, options.DisplayType);
    ShowOnly(TextBoxes, options.TextBoxType);
    ShowOnly(PauseMenus, options.PauseMenuType);
    ItemRow->SetActive(options.ItemBoxType == 0);
}

} // namespace game
